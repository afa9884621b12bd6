#include <QtTest>
class TstOpstart : public QObject { Q_OBJECT private slots: void leeg() {} };
QTEST_MAIN(TstOpstart)
#include "tst_opstart.moc"
