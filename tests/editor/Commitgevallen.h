#pragma once
// The breaks at a save's COMMIT whose outcome the server can tell, for kk::Commitbreuk: the answer
// lost after the server committed, with the look at what was stored answering or breaking too,
// and the session gone before the COMMIT left. Which error the driver gives for a COMMIT sent to a
// session already killed is a matter of timing: "gone away" says at once that nothing was stored,
// a lost answer has the save look and find nothing. With a look that breaks as well the outcome
// would hang on that timing, so that case is left out.

#include <QtTest>

namespace kk {

inline void Commitgevallen()
{
    QTest::addColumn<bool>("bereikt");
    QTest::addColumn<bool>("nazichtBreekt");
    QTest::newRow("committed") << true << false;
    QTest::newRow("committed, look breaks") << true << true;
    QTest::newRow("not sent") << false << false;
}

} // namespace kk
