#include <QtTest>
class TstTabeldefinitie : public QObject { Q_OBJECT private slots: void leeg() {} };
QTEST_MAIN(TstTabeldefinitie)
#include "tst_tabeldefinitie.moc"
