// The editor's field table: the names the screen gives its boxes stand for the boxes of their
// columns, the masks' positions lead to the post's boxes, and the save makes a box whole by
// the rule of its field.
#include "Testprogramma.h"
#include "editor/Editorvelden.h"

#include <QtTest>

using namespace kk::editor;

namespace {

const Veldbeschrijving* Veld(int box, const Veldinstellingen& s = {})
{
    // Static, so the pointer returned still points at live storage after the call; each call
    // clears and refills it, so a pointer is good only until the next call of Veld.
    static std::vector<Veldbeschrijving> velden;
    velden.clear();
    // Fields of levels 0 to 4 are joined in level order, and the first field with the box wins.
    for (int n = 0; n <= 4; ++n)
        for (const Veldbeschrijving& v : Niveauvelden(n, s)) velden.push_back(v);
    for (const Veldbeschrijving& v : velden)
        if (v.box == box) return &v;
    return nullptr;
}

} // namespace

// Checks the field table without a database: column names, sub-window fields, mask positions and
// the text each field stores.
class TstEditorvelden : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a box constant with the column it must name; the row is titled by the box
    // number and the column.
    void namenZijnDeVakkenVanHunKolom_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("kolom");
        const QList<QPair<int, const char*>> namen = {
            {Projectvak::NUMID, "NUMID"},           {Projectvak::OMSCHRY, "OMSCHRY"},
            {Projectvak::AANNEME, "AANNEME"},       {Projectvak::STARTPR, "STARTPR"},
            {Projectvak::EINDEPR, "EINDEPR"},       {Projectvak::GESCHGW, "GESCHGW"},
            {Projectvak::SOORTGW, "SOORTGW"},       {Projectvak::NETTOJN, "NETTOJN"},
            {Projectvak::GELEV_GW, "GELEV_GW"},     {Projectvak::AFLPOST, "AFLPOST"},
            {Projectvak::MAKERID, "MAKERID"},       {Onderdeelvak::NUMID, "NUMID"},
            {Onderdeelvak::OMSCHRIJVING, "OMSCHRIJVING"}, {Onderdeelvak::AANVANG, "AANVANG"},
            {Onderdeelvak::LOOPTIJD, "LOOPTIJD"},   {Onderdeelvak::GESCHAT, "GESCHAT"},
            {Tekeningvak::NUMID, "NUMID"},          {Tekeningvak::BINNEN, "BINNEN"},
            {Tekeningvak::TEKEN, "TEKEN"},          {Knikkaartvak::NUMID, "NUMID"},
            {Knikkaartvak::OMSCHRIJVING, "OMSCHRIJVING"}, {Knikkaartvak::TEKENING, "TEKENING"},
            {Knikkaartvak::MAKER, "MAKER"},         {Knikkaartvak::CDATUM, "CDATUM"},
            {Knikkaartvak::LDATUM, "LDATUM"},       {Knikkaartvak::PRELAS, "PRELAS"},
            {Knikkaartvak::AANTAL, "AANTAL"},       {Postvak::NUMID, "NUMID"},
            {Postvak::NUMMER, "NUMMER"},            {Postvak::DIAMETER, "DIAMETER"},
            {Postvak::EGEWICHT, "EGEWICHT"},        {Postvak::AANTAL, "AANTAL"},
            {Postvak::KNIPBEW, "KNIPBEW"},          {Postvak::BUIGBEW, "BUIGBEW"},
            {Postvak::BUIGD, "BUIGD"},              {Postvak::LENGTE, "LENGTE"},
            {Postvak::KLENGTE, "KLENGTE"},          {Postvak::KLENGTE2, "KLENGTE2"},
            {Postvak::BGEWICHT, "BGEWICHT"},        {Postvak::NGEWICHT, "NGEWICHT"},
            {Postvak::KLEUR, "KLEUR"},              {Postvak::HULPWAP, "HULPWAP"},
            {Postvak::BESTEMMING, "BESTEMMING"},    {Postvak::OPMERKING, "OPMERKING"},
            {Postvak::LAS, "LAS"},
        };
        for (const auto& [box, kolom] : namen)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(box).arg(kolom))) << box << QString::fromLatin1(kolom);
    }
    void namenZijnDeVakkenVanHunKolom()
    {
        QFETCH(int, box);
        QFETCH(QString, kolom);
        const Veldbeschrijving* v = Veld(box);
        QVERIFY(v);
        QCOMPARE(QString::fromLatin1(v->kolom), kolom);
        // The hundreds of a box give its level, and that level's number box must be its first of
        // the hundred: a box 414 gives level 4, whose number box must be 401.
        QCOMPARE(Nummervak(box / 100), box / 100 * 100 + 1);
    }

    // The four sub-windows together must list exactly these boxes in this order, none counted and
    // none with a value form.
    void deelramenHebbenHunVakken()
    {
        QList<int> vakken;
        for (Deelraam d : {Deelraam::Net, Deelraam::Halvecirkel, Deelraam::Spiraal, Deelraam::Kwartcirkel})
            for (const Veldbeschrijving& v : Deelraamvelden(d, {})) {
                QVERIFY(!v.geteld);
                QCOMPARE(v.vorm, Waardevorm::Geen);
                vakken << v.box;
            }
        QCOMPARE(vakken, (QList<int>{Postvak::Nettype, Postvak::Hoofdwapening, Postvak::Verdeelwapening, Postvak::Netlengte,
                                     Postvak::Netbreedte, Postvak::Halvecirkel, Postvak::Spiraaldiameter, Postvak::Windingen,
                                     Postvak::Spiraallengte, Postvak::Spiraalspoed, Postvak::Kwartlengte,
                                     Postvak::Kwartradius}));
        // The mesh sizes show in the display unit.
        QCOMPARE(Deelraamvelden(Deelraam::Net, {5, 10, false})[3].masker, QString("##0.0"));
        // Only the second setting differs between the two calls: with 10 the length (index 3) gets
        // a decimal place, and with 1 the width (index 4) gets none.
        QCOMPARE(Deelraamvelden(Deelraam::Net, {5, 1, false})[4].masker, QString("####0"));
    }

    // Mask positions 1 to 18 map to consecutive post boxes from NUMID on, and back again; a
    // position outside that range gives box 0, and a box outside the masks gives position 0.
    void maskerposities()
    {
        for (int i = 1; i <= 18; ++i) {
            QCOMPARE(Maskervak(i), Postvak::NUMID + i - 1);
            QCOMPARE(Maskerpositie(Maskervak(i)), i);
        }
        QCOMPARE(Maskervak(0), 0);
        QCOMPARE(Maskervak(19), 0);
        QCOMPARE(Maskerpositie(Postvak::Nettype), 0);
        // The first measure cell must be 501, and the highest arguments tested must land exactly
        // on the last cell constants, so the cell blocks end where the table ends.
        QCOMPARE(Postvak::Maatcel(1, 1), 501);
        QCOMPARE(Postvak::Maatcel(10, 4), Postvak::LaatsteMaatcel);
        QCOMPARE(Postvak::Hoekcel(10), Postvak::LaatsteCel);
    }

    // Blank or empty input takes the field's default. For the specific weight "0,000000" also
    // takes the default, while a single "0" is kept. A count of 0 becomes 1, while other counts
    // keep their padding. HULPWAP takes only an upper case J, PRELAS takes either case, and LAS
    // gives J only when welding is on.
    void bewaartekst_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("lassen");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("bewaard");
        QTest::newRow("estimate empty") << int(Projectvak::GESCHGW) << false << " " << "0";
        QTest::newRow("estimate kept") << int(Projectvak::GESCHGW) << false << "120" << "120";
        QTest::newRow("specific weight empty") << int(Projectvak::SOORTGW) << false << "" << "0,007850";
        QTest::newRow("specific weight of nothing") << int(Projectvak::SOORTGW) << false << "0,000000" << "0,007850";
        QTest::newRow("specific weight kept") << int(Projectvak::SOORTGW) << false << "0,00785" << "0,00785";
        QTest::newRow("specific weight of one zero") << int(Projectvak::SOORTGW) << false << "0" << "0";
        QTest::newRow("net blank") << int(Projectvak::NETTOJN) << false << "  " << "N";
        QTest::newRow("net kept") << int(Projectvak::NETTOJN) << false << "J" << "J";
        QTest::newRow("delivered empty") << int(Projectvak::GELEV_GW) << false << "" << "0,00";
        QTest::newRow("delivered kept") << int(Projectvak::GELEV_GW) << false << "0" << "0";
        QTest::newRow("prelas j") << int(Knikkaartvak::PRELAS) << false << "j" << "J";
        QTest::newRow("prelas other") << int(Knikkaartvak::PRELAS) << false << "x" << "N";
        QTest::newRow("count 0") << int(Knikkaartvak::AANTAL) << false << "  0" << "1";
        QTest::newRow("count kept") << int(Knikkaartvak::AANTAL) << false << "  2" << "  2";
        QTest::newRow("auxiliary J") << int(Postvak::HULPWAP) << false << "J" << "J";
        QTest::newRow("auxiliary j") << int(Postvak::HULPWAP) << false << "j" << "N";
        QTest::newRow("welding j") << int(Postvak::LAS) << true << "j" << "J";
        QTest::newRow("no welding") << int(Postvak::LAS) << false << "J" << "N";
        QTest::newRow("number as it stands") << int(Postvak::NUMID) << false << " 7" << " 7";
    }
    void bewaartekst()
    {
        QFETCH(int, box);
        QFETCH(bool, lassen);
        QFETCH(QString, tekst);
        QFETCH(QString, bewaard);
        // The third setting is the welding flag; the field is looked up anew under it, because the
        // LAS rule depends on it.
        const Veldbeschrijving* v = Veld(box, {5, 10, lassen});
        QVERIFY(v);
        QCOMPARE(Bewaartekst(*v, tekst), bewaard);
    }
};

KK_TESTSUITE(tst_editor_velden, TstEditorvelden, Widgets)
#include "tst_editorvelden.moc"
