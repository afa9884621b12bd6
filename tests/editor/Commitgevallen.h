#pragma once
// The breaks at a save's COMMIT, for kk::Commitbreuk: the answer lost after the server committed,
// or the session gone before the COMMIT left, each with the look at what was stored answering or
// breaking too. Each has one outcome: see kk::Commitbreuk.

#include "Commitbreuk.h"

namespace kk {

inline void Commitgevallen() { Commitbreuk::Gevallen(); }

} // namespace kk
