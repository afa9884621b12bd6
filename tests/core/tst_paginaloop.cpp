// The page flow the prints fill their pages with: a page only for what goes on it, a break at
// the given height, a head on every page and a foot under every page that is full.
#include "Testprogramma.h"
#include "Afdrukrecorder.h"
#include "core/Paginaloop.h"

#include <QtTest>

using Soort = kk::Afdrukrecorder::Soort;

namespace {

void Teken(kk::Afdrukrecorder& r, double y, const QString& tekst)
{
    r.huidigeX = 0;
    r.huidigeY = y;
    r.Tekst(tekst);
}

struct Uitkomst {
    QString papier;  // every text as "tekst@y", a turned page as "|"
    int opdrachten = 0;
};

// Runs the words of the script on a flow with a break height of 1000 and a head 100 high.
// A number places a piece of that height and draws it at y; "breek" ends the page, "volgende"
// begins one now, "verder<y>" goes on at y on the page in front.
Uitkomst Loop(const QString& script, bool metVoet)
{
    kk::Afdrukrecorder r(QString(), false);
    kk::Paginaloop b(&r);
    Uitkomst u;
    b.opdracht = [&] { ++u.opdrachten; };
    b.kop = [&](int blad) {
        Teken(r, b.y, QStringLiteral("kop%1").arg(blad));
        b.y += 100;
    };
    if (metVoet) b.voet = [&] { Teken(r, b.y, QStringLiteral("voet")); };
    b.onder = 1000;
    for (const QString& woord : script.split(u' ', Qt::SkipEmptyParts)) {
        if (woord == QLatin1String("breek")) {
            b.Breek();
        } else if (woord == QLatin1String("volgende")) {
            b.Volgende();
        } else if (woord.startsWith(QLatin1String("verder"))) {
            b.GaVerder(woord.mid(6).toDouble());
        } else {
            const double hoogte = woord.toDouble();
            b.Plaats(hoogte);
            Teken(r, b.y, woord);
            b.y += hoogte;
        }
    }
    QStringList papier;
    for (const auto& e : r.elementen) {
        if (e.soort == Soort::Tekst) papier << QStringLiteral("%1@%2").arg(e.tekst).arg(e.y);
        if (e.soort == Soort::NieuwePagina) papier << QStringLiteral("|");
    }
    u.papier = papier.join(u' ');
    // No print of the program: nothing for the comparison of recorded prints.
    r.Wis();
    return u;
}

} // namespace

class TstPaginaloop : public QObject {
    Q_OBJECT

private slots:
    void bladen_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("metVoet");
        QTest::addColumn<QString>("papier");
        QTest::addColumn<int>("opdrachten");

        QTest::newRow("niets: geen opdracht, geen blad") << "" << true << "" << 0;
        QTest::newRow("een blad") << "300 300" << true << "kop1@0 300@100 300@400" << 1;
        QTest::newRow("tot precies de grens") << "300 300 300" << true << "kop1@0 300@100 300@400 300@700" << 1;
        QTest::newRow("breuk op de grens") << "300 300 300 300" << true
                                           << "kop1@0 300@100 300@400 300@700 voet@1000 | kop2@0 300@100" << 1;
        QTest::newRow("zonder voet") << "300 300 300 300" << false
                                     << "kop1@0 300@100 300@400 300@700 | kop2@0 300@100" << 1;
        QTest::newRow("te hoog stuk blijft op een leeg blad") << "5000 5000" << true
                                                              << "kop1@0 5000@100 voet@5100 | kop2@0 5000@100" << 1;
        QTest::newRow("breek: volgend stuk op nieuw blad") << "300 breek 300" << true
                                                           << "kop1@0 300@100 | kop2@0 300@100" << 1;
        QTest::newRow("breek aan het eind: geen leeg blad") << "300 breek breek" << true << "kop1@0 300@100" << 1;
        QTest::newRow("breek voor het begin") << "breek 300" << true << "kop1@0 300@100" << 1;
        QTest::newRow("volgende: kop zonder stuk") << "volgende" << true << "kop1@0" << 1;
        QTest::newRow("volgende sluit met voet") << "300 volgende 300" << true
                                                 << "kop1@0 300@100 voet@400 | kop2@0 300@100" << 1;
        QTest::newRow("verder op het blad ervoor") << "verder800 300 300" << true
                                                   << "voet@800 | kop1@0 300@100 300@400" << 0;
        QTest::newRow("verder bovenaan: nooit gekeerd") << "verder0 5000" << true << "5000@0" << 0;
    }
    void bladen()
    {
        QFETCH(QString, script);
        QFETCH(bool, metVoet);
        const Uitkomst u = Loop(script, metVoet);
        QTEST(u.papier, "papier");
        QTEST(u.opdrachten, "opdrachten");
    }

    // A print that numbers its pages per section sets the number back.
    void bladnummerPerDeel()
    {
        kk::Afdrukrecorder r(QString(), false);
        kk::Paginaloop b(&r);
        QStringList koppen;
        b.kop = [&](int blad) { koppen << QString::number(blad); };
        b.onder = 2;
        for (int deel = 0; deel < 2; ++deel) {
            b.Breek();
            b.blad = 0;
            for (int i = 0; i < 3; ++i) {
                b.Plaats(1);
                b.y += 1;
            }
        }
        QCOMPARE(koppen, QStringList({"1", "2", "1", "2"}));
        QCOMPARE(r.Van(Soort::NieuwePagina).size(), 3);
        r.Wis();
    }
};

KK_TESTSUITE(tst_paginaloop, TstPaginaloop, Widgets)
#include "tst_paginaloop.moc"
