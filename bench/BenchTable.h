#pragma once
// The bench programs' output: one row per figure, in columns that line up
// across every program, so that ./larkspan bench prints them as one table.
//   what was measured | the figure | its unit | the target or a note
// (./larkspan bench prints the heading once, above every program's rows).

#include <cstdio>
#include <string>

namespace larkspan::bench {

inline void row(const std::string& what, double value, const char* unit, const std::string& note = {})
{
    // Large figures need no decimals; small ones keep three significant places.
    const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : 2;
    std::printf("%-66s %11.*f %-4s %s\n", what.c_str(), decimals, value, unit, note.c_str());
    std::fflush(stdout);
}

// A line of context in the table (what the figures below were taken on).
inline void note(const std::string& text)
{
    std::printf("  %s\n", text.c_str());
    std::fflush(stdout);
}

} // namespace larkspan::bench
