#pragma once
// Work on a large file split over the processors: the lines in stretches, each on a thread of
// its own. Only what reads nothing another stretch writes goes through here.

#include <QtGlobal>
#include <functional>

namespace kk::schema {

// The lines a thread takes at the least: for fewer, starting it costs more than it saves.
inline constexpr qsizetype RegelsPerDraad = 5000;

// The threads worth starting: one for each processor, at most 8.
int Processoren();

// How many stretches n lines make, each at least minimum long: one for each of draden threads,
// fewer for a small file, at least one.
qsizetype Stukaantal(qsizetype n, qsizetype minimum, int draden);

// Runs werk(k) for every k below n, each but the first on a thread of its own, and returns once
// all of them are done; what one of them threw is thrown here (that of the lowest k).
void Gelijktijdig(qsizetype n, const std::function<void(qsizetype)>& werk);

// Runs werk(van, tot) over 0 to n - 1 in about equal stretches, each at least minimum long:
// one stretch, on the calling thread, for fewer than twice that.
void Verdeeld(qsizetype n, qsizetype minimum, const std::function<void(qsizetype van, qsizetype tot)>& werk);

} // namespace kk::schema
