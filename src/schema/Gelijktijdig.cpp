/*
 * Spreads work over threads: Processoren caps the count at 1 to 8, Stukaantal sizes the stretches,
 * and Gelijktijdig runs one task per index, the caller taking index 0, then rethrows the lowest
 * index's exception once all have joined.
 */
#include "schema/Gelijktijdig.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace kk::schema {

int Processoren()
{
    return std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
}

void Gelijktijdig(qsizetype n, const std::function<void(qsizetype)>& werk)
{
    if (n <= 0) return;
    // One slot per index, so no two threads write the same slot.
    std::vector<std::exception_ptr> fouten(static_cast<size_t>(n));
    auto doe = [&](qsizetype k) {
        try {
            werk(k);
        } catch (...) {
            fouten[size_t(k)] = std::current_exception();
        }
    };
    std::vector<std::thread> draden;
    draden.reserve(size_t(n - 1));
    for (qsizetype k = 1; k < n; ++k) draden.emplace_back(doe, k);
    doe(0);
    // Every thread is joined before any rethrow, because `doe` refers to this frame's locals.
    for (std::thread& d : draden) d.join();
    for (const std::exception_ptr& f : fouten)
        if (f) std::rethrow_exception(f);
}

qsizetype Stukaantal(qsizetype n, qsizetype minimum, int draden)
{
    // E.g. n 12000, minimum 5000, 8 threads: 12000 / 5000 = 2 stretches.
    return std::clamp<qsizetype>(n / std::max<qsizetype>(minimum, 1), 1, std::max(1, draden));
}

void Verdeeld(qsizetype n, qsizetype minimum, const std::function<void(qsizetype van, qsizetype tot)>& werk)
{
    const qsizetype stukken = Stukaantal(n, minimum, Processoren());
    // With 2 stretches over 12000 this gives 0-6000 and 6000-12000: each bound ends one stretch
    // and starts the next.
    Gelijktijdig(stukken, [&](qsizetype k) { werk(k * n / stukken, (k + 1) * n / stukken); });
}

} // namespace kk::schema
