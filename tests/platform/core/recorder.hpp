/*
 * Gives tests a readable record of hook order across several components that share one journal.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/scene.hpp"

// A component that writes "<label>.<hook>" into a shared journal for every hook it receives.
class Recorder : public Engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(&journal), label_(std::move(label)) {}

    std::string label() const { return label_; }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstRun() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    // Label "a" and hook "frame" give "a.frame".
    void Note(const char* hook) { journal_->push_back(label_ + "." + hook); }

    // Not owned. It must outlive the scene, because disable and destroy are still written during
    // teardown.
    std::vector<std::string>* journal_;
    std::string label_;
};
