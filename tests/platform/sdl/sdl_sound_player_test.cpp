/*
 * Runs the sound player against SDL audio drivers that need no speakers and checks which clips
 * reach its mixer. The fixture starts the dummy driver and writes one valid and one broken WAV
 * file into a temporary asset folder, from which the players load sounds by name. A preference
 * store, where given, carries the mute switches from one player to the next. The last test uses
 * the ALSA driver instead and captures standard error to check the start-up message. Audio must be
 * initialised before a player is built and shut down only after it is destroyed.
 */
#include "platform/sdl/sdl_sound_player.hpp"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/log/log.hpp"
#include "platform/services/preference_store.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using Engine::SdlSoundPlayer;
using Engine::SoundChannel;

// A 16-bit mono PCM WAV file of `samples` samples of a square wave at `rate`.
void WriteWav(const std::filesystem::path& path, int rate, int samples) {
    std::ofstream out(path, std::ios::binary);
    // Values are written in the machine's own byte order, which matches the WAV format on
    // little-endian hosts.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // Size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data header, then 2 per sample. For 2205 samples that is 36 + 4410 = 4446.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second: one channel of two-byte samples, so 22050 Hz gives 44100.
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (int i = 0; i < samples; ++i) {
        // The sign flips every 20 samples, so a full wave takes 40, about 551 Hz at 22050. The
        // cast keeps the two's complement bits of -8000.
        u16(static_cast<std::uint16_t>((i / 20) % 2 ? 8000 : -8000));
    }
}

// SDL's silent audio driver: a real device whose output goes nowhere.
class SdlSoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its driver during initialisation, so the variable has to be set first.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        std::filesystem::create_directories(assets.Path() / "Sounds");
        // 2205 samples at 22050 Hz last a tenth of a second.
        WriteWav(assets.Path() / "Sounds" / "coin.wav", 22050, 2205);
        std::ofstream(assets.Path() / "Sounds" / "broken.wav") << "not a wav";
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

    Engine::Testing::TempFolder assets;
    Engine::Testing::TempFolder data;
};

TEST_F(SdlSoundPlayerTest, HelloANamedSoundPlaysFromItsWavFile) {
    // A null store means no saved preferences; the player must still work without one.
    SdlSoundPlayer player(nullptr, Engine::ResourceLoader(assets.Path()));
    EXPECT_TRUE(player.HasDevice());
    player.Play("coin", 0.5f);
    EXPECT_TRUE(player.Mixer().HasClip("coin"));
    // Without a file of that name, the button has its built-in click.
    player.Play("button", 1.0f);
    EXPECT_TRUE(player.Mixer().HasClip("button"));
}

TEST_F(SdlSoundPlayerTest, MissingOrUnreadableSoundsPlayNothing) {
    SdlSoundPlayer player(nullptr, Engine::ResourceLoader(assets.Path()));
    player.Play("nowhere", 1.0f);
    // This file exists but has no WAV header, so it covers failed decoding, while the name before
    // it covers a missing file.
    player.Play("broken", 1.0f);
    EXPECT_FALSE(player.Mixer().HasClip("nowhere"));
    EXPECT_FALSE(player.Mixer().HasClip("broken"));
}

TEST_F(SdlSoundPlayerTest, TheMuteSwitchesReachTheMixerAndLastAcrossRuns) {
    {
        // The inner scope destroys the first player and store before the second pair opens the
        // same file, so the muted state can only come from disk.
        Engine::PreferenceStore store(data.Path() / "prefs.db");
        SdlSoundPlayer player(&store, Engine::ResourceLoader(assets.Path()));
        player.SetEffectsMuted(true);
        EXPECT_TRUE(player.Mixer().Muted(SoundChannel::Effects));
        EXPECT_FALSE(player.Mixer().Muted(SoundChannel::Music));
        player.Play("coin", 1.0f);
        EXPECT_EQ(player.Mixer().ActiveVoices(), 0);
    }
    Engine::PreferenceStore store(data.Path() / "prefs.db");
    SdlSoundPlayer player(&store, Engine::ResourceLoader(assets.Path()));
    EXPECT_TRUE(player.EffectsMuted());
    EXPECT_TRUE(player.Mixer().Muted(SoundChannel::Effects));
}

// Everything written to standard error while `run` runs.
template <class F>
std::string StandardErrorOf(const std::filesystem::path& file, F run) {
    // Text already buffered goes to the real standard error before the switch, not into the
    // capture.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    std::FILE* capture = std::fopen(file.c_str(), "w");
    // Redirecting the descriptor itself also catches output that C libraries such as ALSA write
    // without going through this program's logging.
    dup2(fileno(capture), STDERR_FILENO);
    run();
    // Flushed while the descriptor still points at the file; otherwise buffered lines would land
    // on the console.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(capture);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// SDL's ALSA driver on a machine without a sound card: ALSA's own error lines stay out of
// the console, which shows one line of ours.
TEST(SdlSoundPlayerStartUp, WithoutASoundCardSaysSoOnceAndALSASaysNothing) {
    Engine::Testing::TempFolder dir;
    Engine::Testing::ScopedEnv driver{"SDL_AUDIODRIVER", "alsa"};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        GTEST_SKIP() << "no ALSA driver in this SDL: " << SDL_GetError();
    }
    bool device = false;
    const std::string output = StandardErrorOf(dir.Path() / "stderr.txt", [&] {
        // Created and destroyed inside the capture, so messages from start-up, playing and
        // shutdown are all included.
        SdlSoundPlayer player(nullptr, Engine::ResourceLoader(dir.Path()));
        device = player.HasDevice();
        player.Play("button", 0.5f);
    });
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (device) {
        EXPECT_NE(output.find("sound: on, alsa audio at "), std::string::npos) << output;
        GTEST_SKIP() << "this machine has a sound card";
    }
    EXPECT_EQ(output.find("ALSA lib"), std::string::npos) << output;
    const std::string line = "sound: off, no audio device found";
    const auto first = output.find(line);
    EXPECT_NE(first, std::string::npos) << output;
    // If the line was not found, first + 1 wraps round to 0 and the search covers the whole text,
    // so only the check above fails.
    EXPECT_EQ(output.find(line, first + 1), std::string::npos) << output;
    // Exactly one newline in total, so Play without a device must not add a message either.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}

}  // namespace
