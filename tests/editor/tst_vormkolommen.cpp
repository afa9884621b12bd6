// The shape text read back whole by every reader of DEEL1 to DEEL4, also when a column before
// the last one ends in blanks, which the server drops.
#include "Editortest.h"
#include "NepDialogen.h"
#include "../shapes/Tekenrecorder.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/modKnikkaarten.h"
#include "editor/Editorgegevens.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"
#include "printing/Knikkaartberekening.h"
#include "shapes/BF2D.h"
#include "shapes/Staafcatalogus.h"
#include "shapes/Staaflijst.h"
#include "shapes/Vormfiguur.h"
#include "shapes/Vormtekening.h"

#include <QPointer>
#include <QToolButton>
#include <QtTest>

using namespace modKnikkaarten;

namespace {

// A shape of n segments, each a line of its own, with a right angle after it.
QString Vormkolommenvorm(int n)
{
    QString t;
    for (int k = 1; k <= n; ++k) {
        kk::Segmentgegevens s;
        s.x1 = 200 + 1000 * k;
        s.y1 = 1700;
        s.x2 = 1200 + 1000 * k;
        s.y2 = 700 + 300 * k;
        for (int i = 0; i < 5; ++i) {
            s.labelLinks[i] = 100 + 1000 * k;
            s.labelBoven[i] = 200 + 300 * i;
        }
        s.hoektekst = QString::fromUtf8("+90°");
        t += kk::SchrijfCatalogusdeel(s).Tekst();
    }
    return t;
}

// Four segments whose third record ends in blanks: characters 190 to 210, the end of DEEL1. The
// fourth segment stands whole in DEEL2, after them.
QString Blancostaart()
{
    QString t = Vormkolommenvorm(4);
    t.replace(189, 21, QString(21, u' '));
    return t;
}

void BewaarVormkolommen(const QString& tabel, const QString& nummer, const QString& figuur, const QString& extra = {},
                        const QVariantList& extrawaarden = {})
{
    const QString r = figuur.leftJustified(700, u' ');
    QVariantList waarden{nummer, r.mid(0, 210), r.mid(210, 210), r.mid(420, 210), r.mid(630, 70)};
    waarden << extrawaarden;
    Uitvoeren("insert into " + tabel + " (NUMID, DEEL1, DEEL2, DEEL3, DEEL4" + extra + ") values (?, ?, ?, ?, ?"
                  + QString(", ?").repeated(int(extrawaarden.size())) + ")",
              waarden);
}

} // namespace

class TstVormkolommen : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        kk::ZetEditorbegin();
        db = std::make_unique<kk::Testdatabase>("editor_vormkolommen", kk::Editortabellen() << "P00000001");
        QVERIFY(db->ok());
        kk::MaakBonEnWeken();
        Uitvoeren("insert into PROJECT (NUMID, OMSCHRY, SOORTGW, NETTOJN, STARTPR) values "
                  "('0001', 'Brug', '', 'N', '2024-02-01')");
        Uitvoeren("insert into ONDERDEEL (NUMID, OMSCHRIJVING, KOPID) values ('01', 'Fundering', 1)");
        Uitvoeren("insert into KNIKKAART (NUMID, OMSCHRIJVING, CDATUM, LDATUM, GEWICHT, VRNR, BONNR, ONDID) values "
                  "('0001', 'Poeren', '01-03-24', '', 0, '', 0, 1)");
        Uitvoeren("insert into DIAMETER (NUMID, BEUGEL, DOORN, KORR, OMSCH) values ('10', 'A', '40', 10, 'Staal 10')");
        BewaarVormkolommen("STAAF", "076", Vormkolommenvorm(3));
        BewaarVormkolommen("STAAF", "077", Blancostaart());
        BewaarVormkolommen("STAAF", "078", Vormkolommenvorm(4));
        BewaarVormkolommen("P00000001", "0001", Blancostaart(),
                           ", NUMMER, DIAMETER, AANTAL, KNIPBEW, BUIGBEW, BUIGD, LENGTE, KLENGTE, SOORT, KKID",
                           {"077", "10", "1", "J", "M", " 40", 2000, 1987, "9", 1});
        // What the server gives back of the catalogue shape: DEEL1 without the blanks at its end,
        // the 21 and the empty values before them, 28 characters.
        kk::Recordset r;
        r.Open(Verbinding, "select CHAR_LENGTH(DEEL1), CHAR_LENGTH(DEEL2) from STAAF where NUMID = '077'");
        QCOMPARE(r.Getal(0), 182.0);
        QCOMPARE(r.Getal(1), 70.0);
    }
    void cleanupTestCase()
    {
        db.reset();
        kk::Klok::Terug();
    }

    void catalogus()
    {
        const auto rij = kk::vormen::ZoekStaaf(Verbinding, kk::vormen::Staafrichting::Exact, "077", QString());
        QVERIFY(rij);
        QCOMPARE(rij->figuur.Tekst(), Blancostaart());
        QCOMPARE(rij->figuur.AantalDelen(), 4);
    }

    // The browse by bends finds it among the shapes of four segments, and only there.
    void bladerenOpBuigingen()
    {
        for (int delen : {3, 4, 5}) {
            QStringList nummers;
            for (const auto& rij : kk::vormen::StavenMetDelen(Verbinding, delen)) {
                nummers << rij.nummer;
                if (rij.nummer == "077") QCOMPARE(rij.figuur.Tekst(), Blancostaart());
            }
            const QStringList verwacht = delen == 3 ? QStringList{"076"} : delen == 4 ? QStringList{"077", "078"} : QStringList{};
            QCOMPARE(nummers, verwacht);
        }
    }

    void staaflijst()
    {
        kk::test::Vlakrecorder vlak;
        QCOMPARE(kk::vormen::DrukStaaflijst(vlak, "077", "077", {"Staafsymbolen lijst", "Datum", "Blad", "Buigcentrale",
                                                                   QDate(2026, 12, 13)}),
                 1);
        // The drawing of the text as it was written, in the list's first box.
        kk::test::Vlakrecorder verwacht;
        kk::vormen::AfdrukvlakDoel doel(verwacht);
        const QPointF p = kk::vormen::Vakplaats(1);
        kk::vormen::Teken(doel, kk::Vormfiguur(Blancostaart()), kk::vormen::Tekeninstellingen::Staaflijst(p.x(), p.y()));
        // Its lines, the segments' and the label boxes' own.
        const QRegularExpression lijnen(QStringLiteral("^(lijn|cirkel) "));
        QCOMPARE(verwacht.log.filter(lijnen).size(), 4);
        QCOMPARE(vlak.log.filter(lijnen), verwacht.log.filter(lijnen));
    }

    void machinebestand()
    {
        const auto post = kk::bf2d::LeesMachinepost(Verbinding, "P00000001", 1);
        QVERIFY(post);
        QCOMPARE(post->figuur.Tekst(), Blancostaart());
        // The fourth segment's geometry record, where it was written.
        QCOMPARE(post->figuur.Deel(4).Tekst(), Blancostaart().mid(210, 70));
    }

    void knikkaartafdruk()
    {
        kk::Recordset r;
        r.Open(Verbinding, "select * from P00000001 where ID = 1");
        QVERIFY(!r.Eof());
        QCOMPARE(kk::knikkaart::LeesPost(r, kk::knikkaart::Postkolommen(r)).figuur, Blancostaart());
    }

    void editorOpzoeking()
    {
        const auto o = kk::editor::ZoekOp("STAAF", "077", 10);
        QCOMPARE(o.uitkomst, kk::editor::Opzoekuitkomst::Gevonden);
        QCOMPARE(o.rij.vormfiguur.value_or(QString()), Blancostaart());
    }

    void editorPost()
    {
        QPointer<frmAlgemeen> scherm = kk::OpenEditor();
        auto toets = [&](int veld, Qt::Key k) { QTest::keyClick(kk::Tekstbox(scherm, veld), k, Qt::ControlModifier); };
        toets(1, Qt::Key_Down);
        toets(101, Qt::Key_Down);
        toets(301, Qt::Key_Down);
        QCOMPARE(scherm->Stand().Niveau, qint16(4));
        QCOMPARE(kk::Tekstbox(scherm, 401)->text(), QString("0001"));
        QCOMPARE(scherm->Stand().Vormfiguur, Blancostaart());
        delete scherm;
    }
};

KK_TESTSUITE(tst_vormkolommen, TstVormkolommen, Widgets)
#include "tst_vormkolommen.moc"
