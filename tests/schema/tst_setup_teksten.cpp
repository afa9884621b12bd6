// The texts tab of the set-up form and the text file of TALEN.
#include "Commitbreuk.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"

#include "core/Database.h"
#include "core/Tekens.h"
#include "core/modKnikkaarten.h"
#include "schema/Codepagina.h"
#include "schema/Tabeldefinitie.h"
#include "schema/Teksten.h"
#include "schema/frmSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace modKnikkaarten;

namespace {

void TekstSetupTeksten(const QString& basis, const QString& soort, const QString& ne, const QString& en, const QString& du)
{
    Uitvoeren(QStringLiteral("insert into TALEN (ID,BASIS,SOORT,NE,EN,DU,TR) values (0,?,?,?,?,?,'')"),
              {basis, soort, ne, en, du});
}

// Every row as "BASIS|SOORT|NE|EN|DU", in key order.
QStringList Rijen()
{
    kk::Recordset r;
    r.Open(Verbinding, QStringLiteral("select BASIS,SOORT,NE,EN,DU,TR from TALEN order by BASIS, ID"));
    QStringList uit;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        uit << QStringList{r.Tekst(0), r.Tekst(1), r.Tekst(2), r.Tekst(3), r.Tekst(4), r.Tekst(5)}.join('|');
    return uit;
}

void VierTeksten()
{
    Uitvoeren(QStringLiteral("delete from TALEN"));
    TekstSetupTeksten("LBLX", "lbl", "Label", "Label", "Beschriftung");
    TekstSetupTeksten("CMDB", "cmd", "Tweede", "Second", "Zweite");
    TekstSetupTeksten("TIT", "tit", "Titel", "Title", "Titel");
    TekstSetupTeksten("CMDA", "cmd", "Eerste", "First", "Erste");
}

QString GetoondSetupTeksten(frmSetup& f) { return f.Tekst[11]->text(); }

// Imports the file as the tab does, without a pending import: the number of texts added, or -1
// with why in fout.
int Importeer(const QString& pad, QString* fout = nullptr)
{
    std::optional<kk::Openstaand<modTeksten::Ingelezen>> onbeslist;
    const modTeksten::Tekstimport u = modTeksten::ImporteerTeksten(pad, onbeslist);
    if (fout) *fout = u.fout;
    return u.fout.isEmpty() && u.opslag.Bewaard() ? u.opslag.waarde.aantal : -1;
}

void SchrijfBestand(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhoud), inhoud.size());
}

// A line as the export writes it, in the file's own character set: each field filled with
// blanks to 50 characters.
QByteArray Utf8regel(const QStringList& velden)
{
    QString regel;
    for (const QString& v : velden) regel += v + QString(50 - kk::AantalTekens(v), ' ');
    return regel.toUtf8();
}
QByteArray Regel1252(const QStringList& velden)
{
    return modTeksten::Tekstregel(velden.value(0), velden.value(1), velden.value(2), velden.value(3));
}

// The rows an import added (empty SOORT), in the order added, as "BASIS|NE|EN|DU".
QStringList IngelezenRijen()
{
    const auto a = Verbinding.Vraag(QStringLiteral("select BASIS,NE,EN,DU from TALEN where SOORT='' order by ID"));
    QStringList uit;
    for (const auto& r : a.rijen)
        uit << QStringList{kk::VariantTekst(r[0]), kk::VariantTekst(r[1]), kk::VariantTekst(r[2]), kk::VariantTekst(r[3])}.join('|');
    return uit;
}

int AantalTalenrijen() { return int(Verbinding.Vraag(QStringLiteral("select count(*) from TALEN")).rijen.value(0).value(0).toLongLong()); }

} // namespace

class TstSetupTeksten : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(map.isValid());
        QDir::setCurrent(map.path());
        VulTabelnamen();
    }

    void codepagina_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("terug");
        QTest::newRow("gewone letters") << "Abc 1" << QByteArray("Abc 1") << "Abc 1";
        QTest::newRow("Ø ü °") << QString::fromUtf8("Ø ü °") << QByteArray("\xD8 \xFC \xB0") << QString::fromUtf8("Ø ü °");
        QTest::newRow("euro en Š uit 0x80-0x9F") << QString::fromUtf8("€Š") << QByteArray("\x80\x8A")
                                                << QString::fromUtf8("€Š");
        QTest::newRow("buiten de codepagina") << QString::fromUtf8("Łx") << QByteArray("?x") << "?x";
        QTest::newRow("buiten het basisvlak is één teken") << QString::fromUtf8("a😀b") << QByteArray("a?b") << "a?b";
    }
    void codepagina()
    {
        QFETCH(QString, tekst);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, terug);
        QCOMPARE(modCodepagina::NaarWindows1252(tekst), bytes);
        QCOMPARE(modCodepagina::VanWindows1252(bytes), terug);
    }

    void tekstregel()
    {
        QByteArray r = modTeksten::Tekstregel("KEY", QString(60, 'x'), QString::fromUtf8("Größe"), "");
        QCOMPARE(r.size(), 200);
        QCOMPARE(r.left(50), QByteArray("KEY").leftJustified(50, ' '));
        QCOMPARE(r.mid(50, 50), QByteArray(50, 'x'));  // a longer text keeps its first 50
        QCOMPARE(r.mid(100, 5), QByteArray("Gr\xF6\xDF" "e"));
        QCOMPARE(r.mid(150), QByteArray(50, ' '));
    }

    void leesregel_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QStringList>("velden");
        const QString vol = QString::fromLatin1(modTeksten::Tekstregel(" A ", "Ne", "En", "Du"));
        QTest::newRow("volledig") << vol << QStringList{"A", "Ne", "En", "Du"};
        QTest::newRow("kort: halverwege het derde veld") << vol.left(102) << QStringList{"A", "Ne", "En", ""};
        QTest::newRow("kort: alleen de sleutel") << "SLEUTEL" << QStringList{"SLEUTEL", "", "", ""};
        QTest::newRow("langer dan 200") << vol + "overschot" << QStringList{"A", "Ne", "En", "Du"};
        // A character outside the basic plane is one of the 50, as the column counts it.
        const QString lach = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("buiten het basisvlak één teken")
            << QString(49, 'a') + lach + "Ne" + QString(48, ' ') + "En" << QStringList{QString(49, 'a') + lach, "Ne", "En", ""};
    }
    void leesregel()
    {
        QFETCH(QString, regel);
        QFETCH(QStringList, velden);
        auto v = modTeksten::LeesTekstregel(regel);
        QCOMPARE(QStringList(v.begin(), v.end()), velden);
    }

    // Files from outside: each is imported with every field as the file holds it, or refused
    // naming its cause with TALEN unchanged.
    void inlezenBestanden_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QStringList>("rijen");  // as imported; none when refused
        QTest::addColumn<QString>("fout");       // the beginning of the refusal's cause
        const QStringList grootte{"GROOTTE", QString::fromUtf8("Grootte Ø 12°"), QString::fromUtf8("Size × 3 €"),
                                  QString::fromUtf8("Größe über Maß")};
        const QStringList maat{"MAAT", QString::fromUtf8("Ø½ inch"), QString::fromUtf8("É° Ä©"), QString::fromUtf8("ß–")};
        const QString rGrootte = grootte.join('|'), rMaat = maat.join('|');
        QTest::newRow("Windows-1252 met accenten")
            << Regel1252(grootte) + "\r\n" + Regel1252({"EEN", "een", "one", "eins"}) + "\r\n"
            << QStringList{rGrootte, "EEN|een|one|eins"} << QString();
        // Pairs that are also UTF-8: the line has its four fields only in Windows-1252.
        QTest::newRow("Windows-1252, paren die ook UTF-8 zijn")
            << Regel1252(maat) + "\r\n" + Regel1252(grootte) + "\r\n" << QStringList{rMaat, rGrootte} << QString();
        QTest::newRow("Windows-1252, alleen paren die ook UTF-8 zijn")
            << Regel1252(maat) + "\r\n" << QStringList{rMaat} << QString();
        // A pair whose UTF-8 reading is a character of Windows-1252 too, in a line of four fields:
        // a line of 200 bytes is as good as one of 200 characters, and nothing else tells.
        QTest::newRow("Windows-1252, een paar dat als UTF-8 een gewone letter is")
            << Regel1252({"PRIJS", QString::fromUtf8("Ã©"), "", ""}) + "\r\n" + Regel1252({"EEN", "een"}) + "\r\n" << QStringList{}
            << QString::fromUtf8("Regel 1: deze regel past als UTF-8-tekst en als Windows-1252-tekst, met andere velden (als UTF-8 "
                                 "\"é\", als Windows-1252 \"Ã©\"), en geen regel van het bestand zegt welke van de twee het is");
        // Saved by an editor without the blanks after the fields: the characters decide.
        QTest::newRow("Windows-1252 zonder spaties erachter, alleen paren")
            << Regel1252(maat).trimmed() + "\r\n" + Regel1252({"EEN", "een"}).trimmed() + "\r\n"
            << QStringList{rMaat, "EEN|een||"} << QString();
        QTest::newRow("UTF-8 met accenten")
            << Utf8regel(grootte) + "\n" + Utf8regel(maat) + "\n" << QStringList{rGrootte, rMaat} << QString();
        QTest::newRow("UTF-8 zonder spaties erachter")
            << Utf8regel(grootte).trimmed() + "\n" + Utf8regel(maat).trimmed() + "\n" + Utf8regel({"EEN", "een"}).trimmed()
            << QStringList{rGrootte, rMaat, "EEN|een||"} << QString();
        // Without the blanks, a line one character short of four fields in UTF-8 has their length
        // as Windows-1252: that length says nothing here.
        QTest::newRow("UTF-8 zonder spaties erachter, een regel van vier velden als Windows-1252")
            << Utf8regel({"LANG", QString::fromUtf8("é"), "x"}) + QByteArray(49, 'y') + "\n" + "EEN\n"
            << QStringList{QString::fromUtf8("LANG|é|x|") + QString(49, 'y'), "EEN|||"} << QString();
        QTest::newRow("UTF-8 met kenmerk")
            << "\xEF\xBB\xBF" + Utf8regel(maat) + "\r\n" << QStringList{rMaat} << QString();
        // Without the blanks after the fields, a line's length tells nothing: a field after the
        // characters the readings differ in begins, in the wrong one, with the blanks that end
        // the field before it. Where no field follows them, nothing tells, and the line is named.
        const QString twee = QStringLiteral("Regel 1: deze regel past als UTF-8-tekst en als Windows-1252-tekst, met andere velden");
        QTest::newRow("Windows-1252 zonder spaties erachter, \"Ã©\" voor de andere velden")
            << Regel1252({"TEKST", QString::fromUtf8("Tekst Ã© hier"), "Text here", "Texte ici"}).trimmed() + "\r\nEEN\r\n"
            << QStringList{QString::fromUtf8("TEKST|Tekst Ã© hier|Text here|Texte ici"), "EEN|||"} << QString();
        QTest::newRow("Windows-1252 zonder spaties erachter, \"Ã©\" in het laatste veld")
            << Regel1252({"CAFE", "", "", QString::fromUtf8("CafÃ©")}).trimmed() + "\r\nEEN\r\n" << QStringList{} << twee;
        for (const char* teken : {"ł", "Ω", "≥", "⌀", "\U0001F600"}) {
            const QString maat = QStringLiteral("Maat ") + QString::fromUtf8(teken);
            QTest::newRow(qPrintable(QStringLiteral("UTF-8 zonder spaties erachter, \"%1\" voor de andere velden").arg(maat)))
                << Utf8regel({"MAAT", maat, QString::fromUtf8("Größe"), "Size"}).trimmed() + "\nEEN\n"
                << QStringList{"MAAT|" + maat + QString::fromUtf8("|Größe|Size"), "EEN|||"} << QString();
            QTest::newRow(qPrintable(QStringLiteral("UTF-8 zonder spaties erachter, \"%1\" in het laatste veld").arg(maat)))
                << Utf8regel({"MAAT", "", "", maat}).trimmed() + "\nEEN\n" << QStringList{} << twee;
        }
        QTest::newRow("gemengd: een regel UTF-8, een Windows-1252")
            << Utf8regel(grootte) + "\r\n" + Regel1252(grootte) + "\r\n" << QStringList{} << "Regel 2: ";
        QString utf16 = QString::fromLatin1(Regel1252({"EEN", "een"}) + "\r\n");
        QByteArray breed("\xFF\xFE");
        for (QChar c : utf16) breed += char(c.unicode() & 0xFF), breed += char(c.unicode() >> 8);
        QTest::newRow("UTF-16") << breed << QStringList{} << "Het bestand is opgeslagen als UTF-16";
        QTest::newRow("twee bestanden achter elkaar")
            << Regel1252({"EEN", "een"}) + "\r\n\x1A" + Regel1252({"TWEE", "twee"}) + "\r\n" << QStringList{} << "Regel 2: ";
        QByteArray nul = Regel1252({"TWEE", "twee"});
        nul[2] = '\0';
        QTest::newRow("NUL-teken") << Regel1252({"EEN", "een"}) + "\r\n" + nul + "\r\n" << QStringList{} << "Regel 2: ";
        QTest::newRow("regel langer dan vier velden")
            << Regel1252({"EEN", "een"}) + "\r\n" + Regel1252({"TWEE", "twee", "two", QString(50, 'z')}) + "x\r\n"
            << QStringList{} << "Regel 2: de regel is 201 tekens lang";
        QTest::newRow("regel langer dan vier velden in UTF-8")
            << Utf8regel({"EEN", "een", "one"}) + (QString(49, 'z') + QString::fromUtf8("éé")).toUtf8() + "\n" << QStringList{}
            << "Regel 1: de regel is 201 tekens lang";
        QTest::newRow("spaties na de vier velden")
            << Regel1252({"EEN", "een", "one", QString(50, 'z')}) + "          \r\n"
            << QStringList{"EEN|een|one|" + QString(50, 'z')} << QString();
        QTest::newRow("korte regels")
            << Regel1252({"EEN", "een", "one", "eins"}).left(101) + "\r\nTWEE\r\n" + Regel1252({"DRIE", "drie"}).left(60)
            << QStringList{"EEN|een|o|", "TWEE|||", "DRIE|drie||"} << QString();
        QTest::newRow("lege regels")
            << "\r\n" + Regel1252({"EEN", "een"}) + "\r\n\r\n" + QByteArray(200, ' ') + "\r\n" + Regel1252({"TWEE", "twee"})
                   + "\r\n\r\n"
            << QStringList{"EEN|een||", "TWEE|twee||"} << QString();
        QTest::newRow("leeg bestand") << QByteArray() << QStringList{} << "er staat geen tekst in het bestand";
        QTest::newRow("alleen lege regels") << QByteArray("\r\n   \r\n\r\n") << QStringList{}
                                            << "er staat geen tekst in het bestand";
    }
    void inlezenBestanden()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QStringList, rijen);
        QFETCH(QString, fout);
        kk::Testdatabase db("setup_teksten_bestanden", {"TALEN"});
        QVERIFY(db.ok());
        TekstSetupTeksten("CMDA", "cmd", "Eerste", "First", "Erste");
        const QStringList voor = Rijen();
        const QString pad = map.filePath("bestand.txt");
        SchrijfBestand(pad, inhoud);
        QString gegeven;
        const int aantal = Importeer(pad, &gegeven);
        if (!fout.isEmpty()) {
            QCOMPARE(aantal, -1);
            QVERIFY2(gegeven.contains("\n" + fout), qPrintable(gegeven));
            QVERIFY(gegeven.startsWith("Het bestand " + pad + " is niet ingelezen"));
            QCOMPARE(Rijen(), voor);
            return;
        }
        QVERIFY2(gegeven.isEmpty(), qPrintable(gegeven));
        QCOMPARE(aantal, rijen.size());
        QCOMPARE(IngelezenRijen(), rijen);
        QCOMPARE(AantalTalenrijen(), voor.size() + rijen.size());
    }

    // The import writes a few hundred texts a statement, all or nothing: a statement the server
    // refuses halfway leaves none of them.
    void inlezenAllesOfNiets()
    {
        kk::Testdatabase db("setup_teksten_allesofniets", {"TALEN"});
        QVERIFY(db.ok());
        QByteArray inhoud;
        for (int i = 0; i < 7; ++i) inhoud += Regel1252({QStringLiteral("SLEUTEL%1").arg(i), "nl", "en", "du"}) + "\r\n";
        const QString pad = map.filePath("zeven.txt");
        SchrijfBestand(pad, inhoud);
        std::optional<kk::Openstaand<modTeksten::Ingelezen>> onbeslist;
        auto u = modTeksten::ImporteerTeksten(pad, onbeslist, 3);
        QVERIFY(u.opslag.Bewaard());
        QCOMPARE(u.opslag.waarde.aantal, 7);
        QCOMPARE(IngelezenRijen().size(), 7);
        QCOMPARE(IngelezenRijen().last(), QStringLiteral("SLEUTEL6|nl|en|du"));
        // The third statement is refused: the rows of the first two go with it.
        Uitvoeren("delete from TALEN");
        Uitvoeren("alter table TALEN add constraint geen_zes check (BASIS <> 'SLEUTEL6')");
        u = modTeksten::ImporteerTeksten(pad, onbeslist, 3);
        QCOMPARE(u.opslag.stand, kk::Opslagstand::NietBewaard);
        QVERIFY(u.opslag.fout && !u.opslag.fout->verbindingVerloren);
        QVERIFY(!onbeslist);
        QCOMPARE(AantalTalenrijen(), 0);
    }

    void navigeren_data()
    {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<int>("richting");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("eerste") << "TIT" << int(modTeksten::Eerste) << "CMDA";
        QTest::newRow("laatste") << "CMDA" << int(modTeksten::Laatste) << "TIT";
        QTest::newRow("vorige") << "LBLX" << int(modTeksten::Vorige) << "CMDB";
        QTest::newRow("volgende") << "CMDA" << int(modTeksten::Volgende) << "CMDB";
        QTest::newRow("vorige op de eerste: de laatste") << "CMDA" << int(modTeksten::Vorige) << "TIT";
        QTest::newRow("volgende op de laatste: de eerste") << "TIT" << int(modTeksten::Volgende) << "CMDA";
        QTest::newRow("zonder sleutel wordt vorige eerste") << "" << int(modTeksten::Vorige) << "CMDA";
        QTest::newRow("zonder sleutel wordt volgende laatste") << "" << int(modTeksten::Volgende) << "TIT";
        QTest::newRow("zonder sleutel wordt exact laatste") << "" << int(modTeksten::Exact) << "TIT";
        QTest::newRow("begin van een sleutel") << "CMD" << int(modTeksten::Volgende) << "CMDA";
        QTest::newRow("na de laatste sleutel") << "ZZZ" << int(modTeksten::Volgende) << "CMDA";
        QTest::newRow("exact") << "LBLX" << int(modTeksten::Exact) << "LBLX";
        QTest::newRow("exact, niet meer aanwezig") << "WEG" << int(modTeksten::Exact) << "";
    }
    void navigeren()
    {
        QFETCH(QString, sleutel);
        QFETCH(int, richting);
        QFETCH(QString, verwacht);
        kk::Testdatabase db("setup_teksten_nav", {"TALEN"});
        QVERIFY(db.ok());
        VierTeksten();
        auto rij = modTeksten::Navigeer(richting, sleutel);
        QCOMPARE(rij ? rij->basis : QString(), verwacht);
    }

    // Export from one database, import into another: same keys and texts, empty SOORT.
    void uitlezenEnInlezen()
    {
        const QString bestand = modTeksten::Tekstbestand();
        QCOMPARE(QFileInfo(bestand).absolutePath(), QFileInfo(map.path()).absoluteFilePath());
        QStringList verwacht;
        {
            kk::Testdatabase a("setup_teksten_a", {"TALEN"});
            QVERIFY(a.ok());
            TekstSetupTeksten("GRAAD", "txt", QString::fromUtf8("°"), QString::fromUtf8("Ø"), QString::fromUtf8("Größe über"));
            TekstSetupTeksten("BEDRAG", "lbl", QString::fromUtf8("€ 5"), QString::fromUtf8("Łódź"), QString(50, 'z'));
            TekstSetupTeksten("", "", "zonder sleutel", "", "");
            QVERIFY(modTeksten::ExporteerTeksten(bestand));
        }
        QFile f(bestand);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray inhoud = f.readAll();
        f.close();
        QCOMPARE(inhoud.size(), 3 * 202);
        QCOMPARE(inhoud.mid(200, 2), QByteArray("\r\n"));
        // Key order: the empty key first.
        QCOMPARE(inhoud.mid(50, 14), QByteArray("zonder sleutel"));
        QByteArray bedrag = inhoud.mid(202, 200);
        QCOMPARE(bedrag.mid(50, 3), QByteArray("\x80 5"));
        QCOMPARE(bedrag.mid(100, 4), QByteArray("?\xF3" "d?"));  // Ł and ź are not in the code page
        QByteArray graad = inhoud.mid(404, 200);
        QCOMPARE(graad.mid(50, 1), QByteArray("\xB0"));
        QCOMPARE(graad.mid(100, 1), QByteArray("\xD8"));

        kk::Testdatabase b("setup_teksten_b", {"TALEN"});
        QVERIFY(b.ok());
        QCOMPARE(Importeer(bestand), 3);
        QCOMPARE(Rijen(), (QStringList{"||zonder sleutel|||", QString::fromUtf8("BEDRAG||€ 5|?ód?|") + QString(50, 'z') + "|",
                                       QString::fromUtf8("GRAAD||°|Ø|Größe über|")}));
        // The table is not emptied first: a second import adds every line again.
        QCOMPARE(Importeer(bestand), 3);
        QCOMPARE(Rijen().size(), 6);
    }

    void leegUitlezenEnKorteRegels()
    {
        kk::Testdatabase db("setup_teksten_leeg", {"TALEN"});
        QVERIFY(db.ok());
        const QString bestand = modTeksten::Tekstbestand();
        QVERIFY(modTeksten::ExporteerTeksten(bestand));
        QCOMPARE(QFileInfo(bestand).size(), 0);

        QFile f(bestand);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(modTeksten::Tekstregel("EEN", "een", "one", "eins").left(120) + "\r\n\r\nTWEE'\"\\" + "\r\n");
        f.close();
        QCOMPARE(Importeer(bestand), 2);
        QCOMPARE(Rijen(), (QStringList{"EEN||een|one||", "TWEE'\"\\|||||"}));
        QString fout;
        QCOMPARE(Importeer(map.filePath("bestaat-niet.txt"), &fout), -1);
        QCOMPARE(fout, "Het bestand " + map.filePath("bestaat-niet.txt") + " kan niet worden gelezen.");
    }

    // The tab itself, driven as the operator does.
    void tabbladTeksten()
    {
        kk::Testdatabase db("setup_teksten_form", {"TALEN"});
        QVERIFY(db.ok());
        kk::NepDialogen dialogen;
        frmSetup f;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.Paneel(3)->text(), QStringLiteral("Versie : ") + QStringLiteral("%1.%2.%3").arg(KK_VERSIE_MAJOR).arg(KK_VERSIE_MINOR).arg(KK_VERSIE_REVISIE));

        // An empty table: four empty, disabled boxes and a count of 0.
        f.SSTab1->setCurrentIndex(frmSetup::Teksten);
        QCOMPARE(f.Paneel(1)->text(), QStringLiteral("Aantal teksten :  0"));
        for (int i = 11; i <= 14; ++i) {
            QVERIFY(!f.Tekst[i]->isEnabled());
            QVERIFY(f.Tekst[i]->text().isEmpty());
        }
        QTest::mouseClick(f.cmdTekst, Qt::LeftButton);  // nothing shown, nothing begun: no change
        QCOMPARE(Rijen().size(), 0);

        VierTeksten();
        f.SSTab1->setCurrentIndex(frmSetup::Tabellen);
        QVERIFY(f.Paneel(1)->text().isEmpty());
        f.SSTab1->setCurrentIndex(frmSetup::Teksten);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDA"));
        QCOMPARE(f.Tekst[14]->text(), QStringLiteral("Erste"));
        QCOMPARE(f.Paneel(1)->text(), QStringLiteral("Aantal teksten :  4"));

        QTest::mouseClick(f.cmdRichting[1], Qt::LeftButton);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("TIT"));
        QTest::mouseClick(f.cmdRichting[2], Qt::LeftButton);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDA"));
        QTest::mouseClick(f.cmdRichting[3], Qt::LeftButton);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("TIT"));
        QTest::mouseClick(f.cmdRichting[0], Qt::LeftButton);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDA"));

        // Search: the button opens the search box; small letters become capitals.
        QTest::mouseClick(f.cmdZoeken, Qt::LeftButton);
        QVERIFY(f.zoekFrame->isVisible());
        QVERIFY(!f.tekstframe->isVisible());
        QCOMPARE(f.focusWidget(), f.Zoektekst);
        QTest::keyClicks(f.Zoektekst, "lb");
        QCOMPARE(f.Zoektekst->text(), QStringLiteral("LB"));
        QTest::keyClick(f.Zoektekst, Qt::Key_Return);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("LBLX"));
        QVERIFY(f.tekstframe->isVisible());
        QVERIFY(!f.zoekFrame->isVisible());
        // A key typed in full shows the text after it; after the last key comes the first.
        QTest::mouseClick(f.cmdZoeken, Qt::LeftButton);
        QTest::keyClicks(f.Zoektekst, "cmda");
        QTest::keyClick(f.Zoektekst, Qt::Key_Return);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDB"));
        QTest::mouseClick(f.cmdZoeken, Qt::LeftButton);
        QTest::keyClicks(f.Zoektekst, "TIT");
        QTest::keyClick(f.Zoektekst, Qt::Key_Return);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDA"));

        // Saving unchanged leaves the row as it was, SOORT too.
        QStringList voor = Rijen();
        QTest::mouseClick(f.cmdTekst, Qt::LeftButton);
        QCOMPARE(Rijen(), voor);

        // A new text, typed with Enter moving from box to box, then Enter on the OK button.
        QTest::mouseClick(f.cmdNieuwT, Qt::LeftButton);
        QVERIFY(f.NieuwRecord);
        QCOMPARE(f.focusWidget(), f.Tekst[11]);
        QTest::keyClicks(f.Tekst[11], "nieuw");
        QTest::keyClick(f.Tekst[11], Qt::Key_Return);
        QCOMPARE(f.focusWidget(), f.Tekst[12]);
        QTest::keyClicks(f.Tekst[12], QString::fromUtf8("Dwarsdoorsnede Ø"));
        QTest::keyClick(f.Tekst[12], Qt::Key_Return);
        QTest::keyClicks(f.Tekst[13], "Cross section");
        QTest::keyClick(f.Tekst[13], Qt::Key_Return);
        QTest::keyClicks(f.Tekst[14], "Querschnitt");
        QTest::keyClick(f.Tekst[14], Qt::Key_Return);
        QCOMPARE(f.focusWidget(), f.cmdTekst);
        QTest::keyClick(f.cmdTekst, Qt::Key_Return);
        QVERIFY(!f.NieuwRecord);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("NIEUW"));
        QCOMPARE(f.Paneel(1)->text(), QStringLiteral("Aantal teksten :  5"));
        QVERIFY(Rijen().contains(QString::fromUtf8("NIEUW||Dwarsdoorsnede Ø|Cross section|Querschnitt|")));

        // A change to the text shown is written to its own row.
        f.Tekst[13]->setText("Cross-section");
        QTest::mouseClick(f.cmdTekst, Qt::LeftButton);
        QVERIFY(Rijen().contains(QString::fromUtf8("NIEUW||Dwarsdoorsnede Ø|Cross-section|Querschnitt|")));
        QCOMPARE(Rijen().size(), 5);

        // Export and import through the buttons; the import shows no message.
        QTest::mouseClick(f.cmdLezen[0], Qt::LeftButton);
        QCOMPARE(QFileInfo(modTeksten::Tekstbestand()).size(), 5 * 202);
        QTest::mouseClick(f.cmdLezen[1], Qt::LeftButton);
        QCOMPARE(Rijen().size(), 10);
        QVERIFY(dialogen.berichten.isEmpty());
    }

    // A text saved or deleted on the tab, broken off: the session is killed from another
    // workstation before the statement leaves, or once the server carried it out. The message
    // says what is stored, the screen shows the stored text or keeps what was typed, and the
    // same action again stores the text once.
    void tekstOpslaanNaBreuk_data()
    {
        QTest::addColumn<QString>("wat");
        QTest::addColumn<QString>("engels");
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<bool>("uitgevoerd");
        QTest::addColumn<bool>("opgeslagen");
        QTest::newRow("nieuw, COMMIT uitgevoerd, antwoord verloren") << "nieuw" << "New" << "COMMIT" << true << true;
        QTest::newRow("nieuw, COMMIT niet verzonden") << "nieuw" << "New" << "COMMIT" << false << false;
        QTest::newRow("nieuw, insert uitgevoerd, antwoord verloren") << "nieuw" << "New" << "insert into TALEN" << true << false;
        QTest::newRow("gewijzigd, antwoord verloren") << "gewijzigd" << "Initial" << "COMMIT" << true << true;
        QTest::newRow("gewijzigd, niet verzonden") << "gewijzigd" << "Initial" << "COMMIT" << false << false;
        // The server compares texts without case: the look compares them exactly.
        QTest::newRow("alleen hoofdletters gewijzigd, niet verzonden") << "gewijzigd" << "FIRST" << "COMMIT" << false << false;
        QTest::newRow("alleen hoofdletters gewijzigd, antwoord verloren") << "gewijzigd" << "FIRST" << "COMMIT" << true << true;
        QTest::newRow("gewijzigd, update uitgevoerd, antwoord verloren") << "gewijzigd" << "Initial" << "update TALEN" << true << false;
        QTest::newRow("verwijderd, antwoord verloren") << "verwijderd" << "" << "COMMIT" << true << true;
        QTest::newRow("verwijderd, niet verzonden") << "verwijderd" << "" << "COMMIT" << false << false;
    }
    void tekstOpslaanNaBreuk()
    {
        QFETCH(QString, wat);
        QFETCH(QString, engels);
        QFETCH(QString, opdracht);
        QFETCH(bool, uitgevoerd);
        QFETCH(bool, opgeslagen);
        kk::Testdatabase db("setup_teksten_breuk", {"TALEN"});
        QVERIFY(db.ok());
        VierTeksten();
        kk::NepDialogen dialogen;
        frmSetup f;
        f.SSTab1->setCurrentIndex(frmSetup::Teksten);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDA"));
        const double cmda = f.HuidigID;
        const QString sleutel = wat == "nieuw" ? QStringLiteral("NIEUW") : QStringLiteral("CMDA");
        if (wat == "nieuw") {
            QTest::mouseClick(f.cmdNieuwT, Qt::LeftButton);
            f.Tekst[11]->setText(sleutel);
            f.Tekst[12]->setText("Nieuw");
        }
        if (wat != "verwijderd") f.Tekst[13]->setText(engels);
        kk::DbVerbinding ander;
        ander.Open(db.Verbindingstekst());
        {
            kk::Sessiebreuk breuk(Verbinding, db.Verbindingstekst(), opdracht, uitgevoerd);
            if (wat == "verwijderd") f.VerwijderRecord();
            else QTest::mouseClick(f.cmdTekst, Qt::LeftButton);
            QVERIFY(breuk.gebroken);
        }
        QCOMPARE(dialogen.berichten, QStringList{opgeslagen ? VerbrokenWelOpgeslagen() : VerbrokenNietOpgeslagen()});
        // What another workstation reads, exactly.
        auto rijen = [&] {
            return ander.Vraag("select ID, EN from TALEN where BASIS=? order by ID", {sleutel}).rijen;
        };
        dialogen.berichten.clear();
        if (wat == "verwijderd") {
            QCOMPARE(rijen().size(), opgeslagen ? 0 : 1);
            if (opgeslagen) QVERIFY(f.HuidigID != cmda);
            else f.VerwijderRecord();
            QCOMPARE(rijen().size(), 0);
            QVERIFY(dialogen.berichten.isEmpty());
            return;
        }
        const QString voor = wat == "nieuw" ? QString() : QStringLiteral("First");
        QCOMPARE(rijen().size(), wat == "nieuw" && !opgeslagen ? 0 : 1);
        if (!rijen().isEmpty()) QCOMPARE(rijen().first().value(1).toString(), opgeslagen ? engels : voor);
        // The screen shows the stored text, or keeps the typed one to save again.
        QCOMPARE(f.NieuwRecord, wat == "nieuw" && !opgeslagen);
        QCOMPARE(GetoondSetupTeksten(f), sleutel);
        QCOMPARE(f.Tekst[13]->text(), engels);
        if (opgeslagen) QCOMPARE(f.HuidigID, rijen().first().value(0).toDouble());
        QTest::mouseClick(f.cmdTekst, Qt::LeftButton);
        QVERIFY(dialogen.berichten.isEmpty());
        QCOMPARE(rijen().size(), 1);
        QCOMPARE(rijen().first().value(1).toString(), engels);
        QCOMPARE(AantalTalenrijen(), wat == "nieuw" ? 5 : 4);
    }

    // A new text whose COMMIT's answer is lost while the look cannot tell either: the message says
    // so and the typed text stays; OK again looks first, finds the text stored and adds none. Typed
    // over before OK, the stored row takes what was typed since.
    void nieuweTekstOnbekendEnOpnieuw_data()
    {
        QTest::addColumn<QString>("daarna");
        QTest::newRow("the same again") << "Nieuw";
        QTest::newRow("typed over") << "Anders";
    }
    void nieuweTekstOnbekendEnOpnieuw()
    {
        QFETCH(QString, daarna);
        kk::Testdatabase db("setup_teksten_onbekend", {"TALEN"});
        QVERIFY(db.ok());
        VierTeksten();
        kk::NepDialogen dialogen;
        frmSetup f;
        f.SSTab1->setCurrentIndex(frmSetup::Teksten);
        QTest::mouseClick(f.cmdNieuwT, Qt::LeftButton);
        f.Tekst[11]->setText("NIEUW");
        f.Tekst[12]->setText("Nieuw");
        {
            kk::Commitbreuk breuk(Verbinding, db.Verbindingstekst(), true, kk::Merknazicht());
            QTest::mouseClick(f.cmdTekst, Qt::LeftButton);
            QVERIFY(breuk.Gebroken());
        }
        QCOMPARE(dialogen.berichten, QStringList{Verbroken()});
        QVERIFY(f.NieuwRecord);
        QCOMPARE(f.Tekst[12]->text(), QStringLiteral("Nieuw"));
        dialogen.berichten.clear();
        f.Tekst[12]->setText(daarna);
        QTest::mouseClick(f.cmdTekst, Qt::LeftButton);
        // Found stored: said so when nothing else was to be written; what was typed since is
        // written on the stored row, as any save of a shown text.
        QCOMPARE(dialogen.berichten, daarna == "Nieuw" ? QStringList{VerbrokenWelOpgeslagen()} : QStringList());
        QCOMPARE(kk::Kolom("select NE from TALEN where BASIS='NIEUW'"), QStringList{daarna});
        QVERIFY(!f.NieuwRecord);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("NIEUW"));
        QCOMPARE(f.HuidigID, Verbinding.Vraag("select ID from TALEN where BASIS='NIEUW'").rijen.value(0).value(0).toDouble());
    }

    // A text another workstation deleted while it was shown: nothing is stored and the user is
    // told; the typed texts stay, and OK stores them as a new text.
    void tekstEldersVerwijderd()
    {
        kk::Testdatabase db("setup_teksten_elders", {"TALEN"});
        QVERIFY(db.ok());
        VierTeksten();
        kk::NepDialogen dialogen;
        frmSetup f;
        f.SSTab1->setCurrentIndex(frmSetup::Teksten);
        Uitvoeren("delete from TALEN where BASIS='CMDA'");
        f.Tekst[13]->setText("Initial");
        QTest::mouseClick(f.cmdTekst, Qt::LeftButton);
        QCOMPARE(dialogen.berichten, QStringList{"Deze tekst bestaat niet meer; OK bewaart hem als nieuwe tekst."});
        QCOMPARE(AantalTalenrijen(), 3);
        QVERIFY(f.NieuwRecord);
        QCOMPARE(f.Tekst[13]->text(), QStringLiteral("Initial"));
        QTest::mouseClick(f.cmdTekst, Qt::LeftButton);
        QCOMPARE(kk::Kolom("select EN from TALEN where BASIS='CMDA'"), QStringList{"Initial"});
        QCOMPARE(dialogen.berichten.size(), 1);
    }

    // The import broken at its COMMIT: the message says what is stored, and reading the file again
    // after "not stored" or "perhaps" leaves its texts in TALEN once.
    void inlezenNaBreuk_data() { kk::Commitbreuk::Gevallen(); }
    void inlezenNaBreuk()
    {
        QFETCH(bool, bereikt);
        QFETCH(bool, nazichtBreekt);
        kk::Testdatabase db("setup_teksten_inlezenbreuk", {"TALEN"});
        QVERIFY(db.ok());
        // More texts than one statement takes: the first row of the first statement is looked for.
        QByteArray inhoud;
        for (int i = 0; i < 260; ++i)
            inhoud += Regel1252({QStringLiteral("SLEUTEL%1").arg(i, 3, 10, QChar('0')), "nl", "en", "du"}) + "\r\n";
        SchrijfBestand(modTeksten::Tekstbestand(), inhoud);
        kk::NepDialogen dialogen;
        frmSetup f;
        f.SSTab1->setCurrentIndex(frmSetup::Teksten);
        {
            kk::Commitbreuk breuk(Verbinding, db.Verbindingstekst(), bereikt,
                                  nazichtBreekt ? kk::Merknazicht() : QString());
            QTest::mouseClick(f.cmdLezen[1], Qt::LeftButton);
            QVERIFY(breuk.Gebroken());
        }
        QCOMPARE(dialogen.berichten,
                 QStringList{!bereikt ? VerbrokenNietOpgeslagen() : nazichtBreekt ? Verbroken() : VerbrokenWelOpgeslagen()});
        QCOMPARE(IngelezenRijen().size(), bereikt ? 260 : 0);
        // Told it is stored: reading the file again is another import, which adds every text again.
        if (bereikt && !nazichtBreekt) return;
        dialogen.berichten.clear();
        QTest::mouseClick(f.cmdLezen[1], Qt::LeftButton);
        QCOMPARE(dialogen.berichten, bereikt ? QStringList{VerbrokenWelOpgeslagen()} : QStringList{});
        const QStringList rijen = IngelezenRijen();
        QCOMPARE(rijen.size(), 260);
        QCOMPARE(rijen.first(), QStringLiteral("SLEUTEL000|nl|en|du"));
        QCOMPARE(rijen.last(), QStringLiteral("SLEUTEL259|nl|en|du"));
    }

    // An import whose outcome is unknown is looked for only when the same file is read again:
    // another file is another import.
    void inlezenAnderBestandNaOnbekend()
    {
        kk::Testdatabase db("setup_teksten_anderbestand", {"TALEN"});
        QVERIFY(db.ok());
        const QString pad = map.filePath("eerste.txt");
        SchrijfBestand(pad, Regel1252({"EEN", "een"}) + "\r\n" + Regel1252({"TWEE", "twee"}) + "\r\n");
        std::optional<kk::Openstaand<modTeksten::Ingelezen>> onbeslist;
        {
            kk::Commitbreuk breuk(Verbinding, db.Verbindingstekst(), true, kk::Merknazicht());
            QCOMPARE(modTeksten::ImporteerTeksten(pad, onbeslist).opslag.stand, kk::Opslagstand::Onbekend);
        }
        QVERIFY(onbeslist);
        SchrijfBestand(pad, Regel1252({"DRIE", "drie"}) + "\r\n");
        const auto ander = modTeksten::ImporteerTeksten(pad, onbeslist);
        QVERIFY(ander.opslag.Bewaard());
        QVERIFY(!ander.opslag.naBreuk);
        QCOMPARE(ander.opslag.waarde.aantal, 1);
        QCOMPARE(IngelezenRijen(), (QStringList{"EEN|een||", "TWEE|twee||", "DRIE|drie||"}));
    }

    // The form's own routines that no control calls: they move without showing anything.
    void bladerenEnVerwijderen()
    {
        kk::Testdatabase db("setup_teksten_blader", {"TALEN"});
        QVERIFY(db.ok());
        VierTeksten();
        frmSetup f;
        f.SSTab1->setCurrentIndex(frmSetup::Teksten);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDA"));
        f.HuidigeSleutel = "CMDB";
        f.Bladeren(modTeksten::Volgende);
        QCOMPARE(f.HuidigeSleutel, QStringLiteral("CMDB"));  // unchanged, only the ID moves
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDA"));
        QCOMPARE(f.Paneel(1)->text(), QStringLiteral("Aantal gebruikers :  3"));
        double lblx = f.HuidigID;
        f.VerwijderRecord();
        QVERIFY(f.HuidigID != lblx);
        QCOMPARE(Rijen().size(), 3);
        QVERIFY(!Rijen().join(',').contains("LBLX"));
        f.NieuwMarkeren();
        QVERIFY(f.NieuwRecord);
    }

private:
    QTemporaryDir map;
};

KK_TESTSUITE(tst_setup_teksten, TstSetupTeksten, Widgets)
#include "tst_setup_teksten.moc"
