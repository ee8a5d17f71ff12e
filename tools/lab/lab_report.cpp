/*
 * Turns one or two sets of lab results into a text table and a folder with data files, gnuplot
 * plots and an HTML page. WriteReport writes a series file per profile, lets PlotScript compose
 * the gnuplot commands, runs them and embeds the images in the page. The plot functions address
 * data by column number, so these numbers must match the order in which WriteSeries prints. Two
 * sets are shown as A and B and matched by profile index, not by name. Profiles without a finished
 * run stay in the lists, so that indices keep their meaning, and are skipped or marked where they
 * would show.
 */
#include "tools/lab/lab_report.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "game/base64.hpp"

// POSIX leaves this declaration to the program; RunGnuplot hands it on so that gnuplot inherits
// the environment.
extern char** environ;

namespace Tycoon::Lab {

namespace fs = std::filesystem;

namespace {

// Blue serves active and also any name not listed here, so an unknown profile still gets a valid
// colour.
const char* ProfileColour(const std::string& profile) {
    if (profile == "casual") {
        return "#e07b00";
    }
    if (profile == "idle") {
        return "#2a9d3a";
    }
    return "#1f5fbf";
}

// A profile of which no run finished has nothing to plot or measure.
bool Finished(const ProfileSummary& profile) {
    // Summarize leaves `seeds` at 0 when it is given no runs.
    return profile.seeds > 0;
}

// Decides whether gnuplot is run at all: with no finished profile, BandPlot would produce a plot
// command without a single curve.
bool AnyFinished(const std::vector<LabResults>& sets) {
    for (const LabResults& results : sets) {
        for (const ProfileSummary& profile : results.profiles) {
            if (Finished(profile)) {
                return true;
            }
        }
    }
    return false;
}

// A single set needs no label. Each index other than 0 gives B, so the labels tell at most two
// sets apart.
std::string SetLabel(const std::vector<LabResults>& sets, std::size_t set) {
    return sets.size() == 1 ? std::string() : (set == 0 ? " A" : " B");
}

// The series of a set's profile, named by their indices so that no read text reaches a
// file name.
std::string DataFile(std::size_t set, std::size_t profile) {
    return "series_" + std::to_string(set) + "_" + std::to_string(profile) + ".dat";
}

// `text` as a single-quoted gnuplot string, in which nothing is expanded: quotes are
// doubled and line breaks, which would end the command, become spaces.
std::string Quoted(const std::string& text) {
    // For example, it's becomes 'it''s'.
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "''";
        } else {
            quoted += (c == '\n' || c == '\r') ? ' ' : c;
        }
    }
    return quoted + "'";
}

// Infinity, which includes kNever, is written as NaN, the word PlotScript declares as gnuplot's
// missing value, so such points leave a gap. Other values keep six significant digits: 1234567
// becomes 1.23457e+06.
std::string Number(double value) {
    if (std::isinf(value) || std::isnan(value)) {
        return "NaN";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// The order of the columns is what the plot functions rely on: 1 minute, 2 to 4 coins, 5 to 7
// income, 8 to 10 stations, 11 cars, 12 free coins, 13 boxes, 14 to 16 shortened share, and from
// 17 on one per office. A new column belongs at the end, or the numbers in the plot functions have
// to move with it.
void WriteSeries(const ProfileSummary& profile, const fs::path& file) {
    std::ofstream out(file);
    out << "# minute coins(m lo hi) income(m lo hi) stations(m lo hi) cars free boxes "
           "shortened(m lo hi) office_capacity(1 2 3)\n";
    for (const MinuteBands& row : profile.minutes) {
        out << row.minute;
        for (const Band& band : {row.coins, row.income, row.stationsOpen}) {
            out << " " << Number(band.median) << " " << Number(band.low) << " "
                << Number(band.high);
        }
        out << " " << Number(row.cars.median) << " " << Number(row.freeCoins.median) << " "
            << Number(row.boxes.median);
        // Shares run from 0 to 1 and are plotted as percentages: 0.75 is written as 75.
        out << " " << Number(100 * row.shortenedShare.median) << " "
            << Number(100 * row.shortenedShare.low) << " " << Number(100 * row.shortenedShare.high);
        for (const Band& office : row.officeCapacity) {
            out << " " << Number(office.median);
        }
        out << "\n";
    }
}

// One line plot of a banded column (median at `column`, band in the next two) per profile
// and set.
std::string BandPlot(const std::vector<LabResults>& sets, const std::string& file,
                     const std::string& title, const std::string& ylabel, int column) {
    std::ostringstream gp;
    gp << "set output " << Quoted(file) << "\nset title " << Quoted(title) << "\nset ylabel "
       << Quoted(ylabel) << "\nplot ";
    // Stays empty until the first curve is written, so there is no leading comma even when the
    // first profiles are skipped.
    const char* separator = "";
    for (std::size_t set = 0; set < sets.size(); ++set) {
        const std::vector<ProfileSummary>& profiles = sets[set].profiles;
        for (std::size_t p = 0; p < profiles.size(); ++p) {
            if (!Finished(profiles[p])) {
                continue;
            }
            const std::string data = Quoted(DataFile(set, p));
            const std::string colour = Quoted(ProfileColour(profiles[p].profile));
            // The band comes before the line so that the line is drawn on top of it. For income,
            // column 5, the band lies between columns 6 and 7. Minutes become hours, and the dash
            // type tells the sets apart: 1 for A, 2 for B.
            gp << separator << data << " using ($1/60):" << column + 1 << ":" << column + 2
               << " with filledcurves fs transparent solid 0.15 noborder lc rgb " << colour
               << " notitle, " << data << " using ($1/60):" << column << " with lines lw 2 dt "
               << set + 1 << " lc rgb " << colour << " title "
               << Quoted(profiles[p].profile + SetLabel(sets, set));
            separator = ", ";
        }
    }
    gp << "\n";
    return gp.str();
}

std::string SourcesPlot(const std::vector<LabResults>& sets) {
    std::ostringstream gp;
    // Panels follow the profiles of the first set, so `sets` must not be empty, and the same index
    // in the other set is taken to be the same profile.
    const std::size_t panels = sets.front().profiles.size();
    std::vector<std::size_t> drawn;
    for (std::size_t panel = 0; panel < panels; ++panel) {
        for (const LabResults& results : sets) {
            if (panel < results.profiles.size() && Finished(results.profiles[panel])) {
                // A panel counts once, however many sets have finished runs for it. The list is
                // built first because the layout below needs its length before the first panel is
                // written.
                drawn.push_back(panel);
                break;
            }
        }
    }
    gp << "set output 'income_sources.png'\nset multiplot layout 1," << drawn.size()
       << " title 'Income per minute by source (median across seeds)'\nset ylabel 'coins per "
          "minute'\n";
    for (const std::size_t panel : drawn) {
        gp << "set title " << Quoted(sets.front().profiles[panel].profile) << "\nplot ";
        const char* separator = "";
        for (std::size_t set = 0; set < sets.size(); ++set) {
            if (panel >= sets[set].profiles.size() || !Finished(sets[set].profiles[panel])) {
                // The panel is drawn for the other set alone; without this check the curves would
                // point at a series with no rows.
                continue;
            }
            const std::string data = Quoted(DataFile(set, panel));
            const std::array<std::pair<int, const char*>, 3> sources = {
                std::pair{11, "cars"}, std::pair{12, "free coins"}, std::pair{13, "boxes"}};
            const std::array<const char*, 3> colours = {"#1f5fbf", "#c0392b", "#8e44ad"};
            for (std::size_t i = 0; i < sources.size(); ++i) {
                gp << separator << data << " using ($1/60):" << sources[i].first
                   << " with lines lw 2 dt " << set + 1 << " lc rgb " << Quoted(colours[i])
                   << " title " << Quoted(sources[i].second + SetLabel(sets, set));
                separator = ", ";
            }
        }
        gp << "\n";
    }
    gp << "unset multiplot\n";
    return gp.str();
}

// Per profile, each office's modelled capacity against the road's own limit: the office
// lowest on the plot holds the road back.
std::string CapacityPlot(const std::vector<LabResults>& sets) {
    std::ostringstream gp;
    const std::size_t panels = sets.front().profiles.size();
    // The upper end of the axis is one and a half times the road's limit, so the road line sits at
    // two thirds of the height and offices far above it do not squeeze the rest.
    gp << "set output 'capacity.png'\nset multiplot layout 1," << panels
       << " title 'Capacity of each office against the road (median across seeds)'\nset key "
          "bottom right\nset ylabel 'cars per minute'\nset yrange [0:"
       << Number(RoadModel::kRoadCarsPerMinute * 1.5) << "]\n";
    const std::array<const char*, RoadModel::kOffices> colours = {"#1f5fbf", "#e07b00", "#2a9d3a"};
    for (std::size_t panel = 0; panel < panels; ++panel) {
        // The road is a constant and always the first curve, so each office below can simply start
        // with a comma.
        gp << "set title " << Quoted(sets.front().profiles[panel].profile) << "\nplot "
           << Number(RoadModel::kRoadCarsPerMinute)
           << " with lines lw 2 lc rgb '#c0392b' title 'road'";
        for (std::size_t set = 0; set < sets.size(); ++set) {
            if (panel >= sets[set].profiles.size()) {
                continue;
            }
            const std::string data = Quoted(DataFile(set, panel));
            for (std::size_t office = 0; office < colours.size(); ++office) {
                // Office 0 is in column 17, office 1 in column 18 and so on, as WriteSeries prints
                // them.
                gp << ", " << data << " using ($1/60):" << 17 + office << " with lines lw 2 dt "
                   << set + 1 << " lc rgb " << Quoted(colours[office]) << " title "
                   << Quoted("office " + std::to_string(office + 1) + SetLabel(sets, set));
            }
        }
        gp << "\n";
    }
    // Settings last until they are changed, so the fixed axis and the moved key are undone for the
    // plot that follows.
    gp << "unset multiplot\nset yrange [*:*]\nset key top left\n";
    return gp.str();
}

// Does two things: writes station_opening.dat, with a row per station and a column per profile and
// set, and returns the commands that draw it. The data file is closed when the function returns,
// which is before gnuplot starts.
std::string OpeningPlot(const std::vector<LabResults>& sets, const fs::path& out) {
    std::ofstream data(out / "station_opening.dat");
    // Unfinished profiles get a title too, so that a title's index is its data column minus 2.
    std::vector<std::string> titles;
    for (std::size_t set = 0; set < sets.size(); ++set) {
        for (const ProfileSummary& profile : sets[set].profiles) {
            titles.push_back(profile.profile + SetLabel(sets, set));
        }
    }
    for (int station = 1; station <= 9; ++station) {
        data << station;
        for (const LabResults& results : sets) {
            for (const ProfileSummary& profile : results.profiles) {
                // Has to match the milestone's name to the letter; a name that is not found leaves
                // kNever and so a missing bar.
                const std::string name = "station " + std::to_string(station) + " open";
                double seconds = kNever;
                for (const MilestoneBand& milestone : profile.milestones) {
                    seconds = milestone.name == name ? milestone.seconds.median : seconds;
                }
                // 7200 seconds are written as 2, while kNever stays infinite after the division
                // and is written as NaN.
                data << " " << Number(seconds / 3600.0);
            }
        }
        data << "\n";
    }
    std::ostringstream gp;
    gp << "set output 'station_opening.png'\nset title 'Game time at which each station "
          "opened (median across seeds; missing bar: not opened)'\nset xlabel 'station'\nset "
          "ylabel 'game hours after start'\nset style data histograms\nset style histogram "
          "clustered gap 1\nset style fill solid 0.8 noborder\nset xrange [*:*]\nplot ";
    // Column 1 holds the station number, so the first profile is in column 2.
    std::size_t column = 2;
    const char* separator = "";
    for (std::size_t set = 0; set < sets.size(); ++set) {
        for (const ProfileSummary& profile : sets[set].profiles) {
            if (Finished(profile)) {
                // Only the first curve drawn supplies the station numbers as axis labels. The
                // empty separator marks it, since the first profile may have been skipped.
                gp << separator << "'station_opening.dat' using " << column
                   << (*separator == '\0' ? ":xtic(1)" : "") << " lc rgb "
                   << Quoted(ProfileColour(profile.profile)) << (set == 1 ? " fs pattern 4" : "")
                   << " title " << Quoted(titles[column - 2]);
                separator = ", ";
            }
            // Advances for skipped profiles as well, because the data file has a column for them
            // too.
            ++column;
        }
    }
    gp << "\n";
    return gp.str();
}

// The last lines gnuplot wrote to its log, where it names what it refused.
std::string LogTail(const fs::path& log) {
    // A log that cannot be opened yields no lines, and so an empty text instead of a second error.
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    std::string tail;
    // Starts at the third line from the end, or at 0 for a short log. The size is compared first
    // because it is unsigned and 2 - 3 would wrap around.
    for (std::size_t i = lines.size() > 3 ? lines.size() - 3 : 0; i < lines.size(); ++i) {
        tail += (tail.empty() ? "" : " / ") + lines[i];
    }
    return tail;
}

void RunGnuplot(const fs::path& out, const std::string& script) {
    const fs::path file = out / "plots.gp";
    const fs::path log = out / "gnuplot.log";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before gnuplot reads it.
    std::ofstream(file) << script;
    // argv needs writable characters, hence two strings that are not const and that live until the
    // spawn call is over.
    std::string program = "gnuplot";
    std::string argument = file.filename().string();
    char* argv[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child changes into `out`, so the bare file names in the script resolve there while this
    // process keeps its own working directory. File actions run in the order they are added, which
    // is why the log below is opened by its bare name as well.
    posix_spawn_file_actions_addchdir_np(&actions, out.c_str());
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.filename().c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // The error number is the return value, not errno, so the checks below use `error`.
    const int error = posix_spawnp(&pid, "gnuplot", &actions, nullptr, argv, environ);
    // Released before the checks, as both of them may throw.
    posix_spawn_file_actions_destroy(&actions);
    if (error == ENOENT) {
        throw std::runtime_error("gnuplot is not installed, so the plots of " + file.string() +
                                 " were not drawn (scripts/setup installs gnuplot-nox)");
    }
    if (error != 0) {
        throw std::runtime_error("cannot start gnuplot for " + file.string() + ": " +
                                 std::generic_category().message(error));
    }
    int status = 0;
    // `status` is read only once waitpid has returned this child. Death by a signal counts as a
    // failure just like an exit code other than 0.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("gnuplot failed on " + file.string() + ": " + LogTail(log) +
                                 " (its whole output is in " + log.string() + ")");
    }
}

std::string PlotScript(const std::vector<LabResults>& sets, const fs::path& out) {
    std::ostringstream gp;
    // These settings hold for all plots below. The missing-value word must stay the one Number
    // writes.
    gp << "set terminal pngcairo size 960,540 font 'DejaVu Sans,11'\nset grid\nset key top "
          "left\nset xlabel 'game hours'\nset datafile missing 'NaN'\n";
    gp << BandPlot(sets, "coins.png", "Coins (median, band 10-90 % across seeds)", "coins", 2);
    gp << BandPlot(sets, "income.png", "Income per minute (median, band 10-90 %)",
                   "coins per minute", 5);
    // Stations and percentages get fixed axes with a little room above 9 and 100. The range is set
    // back to automatic afterwards so that the next plots scale to their own data.
    gp << "set yrange [0:9.5]\n"
       << BandPlot(sets, "stations_open.png", "Stations open (median, band 10-90 %)",
                   "stations open", 8)
       << "set yrange [0:105]\n"
       << BandPlot(sets, "shortened_share.png",
                   "Share of level-ups so far that shortened a processing time", "% of level-ups",
                   14)
       << "set yrange [*:*]\n";
    gp << SourcesPlot(sets);
    gp << CapacityPlot(sets);
    // Comes last because it switches the data style to histograms and changes the x label, and
    // nothing sets these back.
    gp << OpeningPlot(sets, out);
    return gp.str();
}

// Works in one pass, so the ampersand of an inserted entity is not escaped again. Quotes stay as
// they are: the result is meant for text between tags, not for attribute values.
std::string Escape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '&':
                escaped += "&amp;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Puts the image into the page as a data URL, so report.html can be moved or sent without its
// image files.
std::string Embedded(const fs::path& png) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return "data:image/png;base64," + EncodeBase64(bytes);
}

// Looks a milestone up by name, so profiles may list them in different orders. A profile that
// lacks it yields kNever with `reached` set to 0.
double MilestoneSeconds(const ProfileSummary& profile, const std::string& name, int* reached) {
    for (const MilestoneBand& milestone : profile.milestones) {
        if (milestone.name == name) {
            *reached = milestone.reached;
            return milestone.seconds.median;
        }
    }
    *reached = 0;
    return kNever;
}

// Gives B minus A: 600 and 480 yield a minus sign and the text for 120 seconds. The sign is
// written separately because the amount is formatted without one. It is empty when either side was
// never reached, as there is no finite difference.
std::string Difference(double a, double b) {
    if (a == kNever || b == kNever) {
        return "";
    }
    return (b >= a ? "+" : "-") + FormatSeconds(std::abs(b - a));
}

// Rows of milestone names, cells per profile; with two sets, A, B and B - A per profile.
std::vector<std::vector<std::string>> MilestoneRows(const std::vector<LabResults>& sets) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header{"milestone (median, after start)"};
    for (const ProfileSummary& profile : sets.front().profiles) {
        if (sets.size() == 1) {
            header.push_back(profile.profile + " (" + std::to_string(profile.seeds) + " seeds)");
        } else {
            header.insert(header.end(), {profile.profile + " A", profile.profile + " B", "B - A"});
        }
    }
    rows.push_back(header);
    const std::vector<MilestoneBand>* names = nullptr;
    for (const LabResults& results : sets) {
        for (const ProfileSummary& profile : results.profiles) {
            // Takes the row names from the first finished profile, since an unfinished one has no
            // milestones. The pointer refers into `sets` and copies nothing.
            names = names == nullptr && Finished(profile) ? &profile.milestones : names;
        }
    }
    // With no finished profile the table consists of its header alone.
    if (names == nullptr) {
        return rows;
    }
    for (const MilestoneBand& milestone : *names) {
        std::vector<std::string> row{milestone.name};
        for (std::size_t p = 0; p < sets.front().profiles.size(); ++p) {
            std::vector<double> medians;
            for (const LabResults& results : sets) {
                int reached = 0;
                // Reads by the first set's index, so each set must have at least as many profiles
                // as the first, in the same order.
                const ProfileSummary& profile = results.profiles[p];
                const double median = MilestoneSeconds(profile, milestone.name, &reached);
                medians.push_back(median);
                std::string cell = Finished(profile) ? FormatSeconds(median) : "no finished run";
                // The count appears only when some seeds missed the milestone, for example (3/5
                // seeds).
                if (Finished(profile) && reached != profile.seeds) {
                    cell += " (" + std::to_string(reached) + "/" + std::to_string(profile.seeds) +
                            " seeds)";
                }
                row.push_back(cell);
            }
            // Adds the third cell announced by the header; `medians` holds A first and B second,
            // in the order of the sets.
            if (sets.size() == 2) {
                row.push_back(Difference(medians[0], medians[1]));
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Cells are escaped here, so callers pass plain text. The first row becomes the table's header.
std::string HtmlTable(const std::vector<std::vector<std::string>>& rows) {
    std::ostringstream html;
    html << "<table>\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        html << "<tr>";
        for (const std::string& cell : rows[r]) {
            html << (r == 0 ? "<th>" : "<td>") << Escape(cell) << (r == 0 ? "</th>" : "</td>");
        }
        html << "</tr>\n";
    }
    html << "</table>\n";
    return html.str();
}

std::string SetHeading(const std::vector<LabResults>& sets, std::size_t set) {
    const LabResults& results = sets[set];
    char speed[160];
    std::snprintf(speed, sizeof speed,
                  "%.1f game hours per run, %.0f s of wall time, one worker ran %.1f game seconds "
                  "per wall second",
                  results.hours, results.wallSeconds, results.workerSpeed);
    return "<p><b>Workbook" + SetLabel(sets, set) + ":</b> " + Escape(results.workbook) + "<br>" +
           speed + "</p>\n";
}

}  // namespace

// Works on a copy. The caller's list keeps its unfinished profiles, whose positions are part of
// the series file names.
LabResults FinishedProfiles(const LabResults& results) {
    LabResults finished = results;
    std::erase_if(finished.profiles, [](const ProfileSummary& p) { return !Finished(p); });
    return finished;
}

std::string MilestoneText(const std::vector<LabResults>& sets) {
    const auto rows = MilestoneRows(sets);
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        // Only ever grows, so a short row does not drop the widths already found for later
        // columns.
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], row[i].size());
        }
    }
    std::ostringstream text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Pads each cell to its column's widest, counted in bytes. The subtraction cannot go
            // below zero because the widths were taken from these same rows.
            text << (i ? "  " : "") << row[i] << std::string(widths[i] - row[i].size(), ' ');
        }
        text << "\n";
    }
    return text.str();
}

// The order of the steps matters: the folder, the series files, the plots that read them, and last
// the page that embeds the plots. `sets` must hold at least one set.
void WriteReport(const std::vector<LabResults>& sets, const fs::path& out) {
    fs::create_directories(out);
    for (std::size_t set = 0; set < sets.size(); ++set) {
        for (std::size_t p = 0; p < sets[set].profiles.size(); ++p) {
            // Unfinished profiles get a file too, holding just the heading line.
            WriteSeries(sets[set].profiles[p], out / DataFile(set, p));
        }
    }
    const bool plotted = AnyFinished(sets);
    if (plotted) {
        // PlotScript runs first, as it is the argument, and writes the station data on the way. If
        // gnuplot fails, the exception leaves before report.html is opened, so an earlier page is
        // not overwritten.
        RunGnuplot(out, PlotScript(sets, out));
    }
    std::ofstream html(out / "report.html");
    html << "<!DOCTYPE html>\n<html><head><meta charset='utf-8'><title>Balance lab "
            "report</title>\n<style>body{font-family:sans-serif;max-width:1000px;margin:auto}"
            "table{border-collapse:collapse;margin:1em 0}td,th{border:1px solid #aaa;padding:"
            "2px 8px;text-align:left}.no{color:#b00}.yes{color:#070}img{max-width:100%}"
            "</style></head><body>\n<h1>Balance lab report</h1>\n";
    for (std::size_t set = 0; set < sets.size(); ++set) {
        html << SetHeading(sets, set);
        for (const std::string& missing : sets[set].missing) {
            html << "<p class='no'>missing run: " << Escape(missing) << "</p>\n";
        }
        for (const ProfileSummary& profile : sets[set].profiles) {
            if (!Finished(profile)) {
                html << "<p class='no'>no run of " << Escape(profile.profile)
                     << " finished: it is left out of the plots and the targets</p>\n";
            }
        }
    }
    html << "<h2>Milestones</h2>\n" << HtmlTable(MilestoneRows(sets));
    for (std::size_t set = 0; set < sets.size(); ++set) {
        html << "<h2>Targets" << SetLabel(sets, set) << "</h2>\n<table><tr><th>target</th><th>"
             << "measured</th><th>holds</th></tr>\n";
        // Checks the finished profiles only, in line with the notice written above for the others.
        for (const TargetCheck& check : CheckTargets(FinishedProfiles(sets[set]))) {
            // The chosen piece closes the class attribute and supplies the cell's text in one go:
            // yes'>yes or no'>no.
            html << "<tr><td>" << Escape(check.target) << "</td><td>" << Escape(check.measured)
                 << "</td><td class='" << (check.holds ? "yes'>yes" : "no'>no") << "</td></tr>\n";
        }
        html << "</table>\n";
    }
    html << "<h2>Plots</h2>\n";
    if (!plotted) {
        html << "<p class='no'>no run finished: there is nothing to plot</p>\n";
    }
    for (const char* plot : kPlotFiles) {
        if (plotted) {
            // Reads the image back from `out`, so each name in kPlotFiles needs a plot that writes
            // to exactly that file.
            html << "<figure><img alt='" << plot << "' src='" << Embedded(out / plot)
                 << "'><figcaption>" << plot << "</figcaption></figure>\n";
        }
    }
    html << "</body></html>\n";
}

}  // namespace Tycoon::Lab
