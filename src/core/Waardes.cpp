// The settings store in WAARDES, child-window positions and the main window's placement.
#include "core/Database.h"
#include "core/Kindvenster.h"
#include "core/Tekens.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QHash>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QSettings>

namespace modKnikkaarten {

namespace {
// Cut and padded to a width in characters: SCHERM counts characters, not UTF-16 units.
QString Vast(const QString& t, int breedte)
{
    // A text that is already short is padded with blanks to the full width, e.g. "abc" at width 5
    // gives "abc" and two blanks; a longer one is cut to its first breedte characters.
    const QString kort = kk::KnipTekens(t, breedte);
    return kort + QString(breedte - kk::AantalTekens(kort), ' ');
}

// Positions of child windows and parts of the placement: five characters at most.
int Begrens(int waarde) { return std::clamp(waarde, 0, 99999); }
}

// The stored form of a key in SCHERM: a key starting with "PAR" fills all 50 characters and is
// shared by every user; any other key takes 30 characters followed by 20 of Gebruikersnaam, so
// each user keeps their own value.
QString Sleutelvorm(const QString& sleutel)
{
    if (sleutel.startsWith(QLatin1String("PAR"))) return Vast(sleutel, 50);
    return Vast(sleutel, 30) + Vast(Gebruikersnaam, 20);
}

namespace {
// Values the start read ahead in one statement, by their stored key; each is handed out once.
QHash<QString, QString> voorgelezen;
}

// For keys A and B the statement reads "Select SCHERM=? as S0,SCHERM=? as S1,INHOUD from WAARDES
// where SCHERM in (?,?)": one flag column per key, then the value of every row matching any of
// them.
void LeesWaardenVooruit(const QStringList& sleutels)
{
    voorgelezen.clear();
    if (sleutels.isEmpty()) return;
    // Each key is matched by the server as the read of one key matches it, and takes the first
    // row that matches, as that read does.
    QString opdracht = QStringLiteral("Select ");
    QString in;
    kk::Parameters vormen;
    // Column Sn tells whether the row matches the n-th key.
    auto treffer = [](qsizetype n) { return QStringLiteral("S%1").arg(n); };
    for (const QString& sleutel : sleutels) {
        opdracht += QStringLiteral("SCHERM=? as ") + treffer(vormen.size()) + QLatin1Char(',');
        in += in.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
        vormen << Sleutelvorm(sleutel);
    }
    opdracht += QStringLiteral("INHOUD from WAARDES where SCHERM in (") + in + QLatin1Char(')');
    kk::Recordset r;
    // vormen + vormen: the first copy fills the Sn comparisons, the second the in list, in the
    // order the placeholders appear.
    r.Open(Verbinding, opdracht, vormen + vormen);
    QList<int> treffers;
    for (qsizetype i = 0; i < vormen.size(); ++i) treffers << r.Kolomindex(treffer(i));
    const int inhoud = r.Kolomindex(QStringLiteral("INHOUD"));
    QHash<QString, QString> gelezen;
    // Rows come in the server's order; a form takes the first row whose Sn is 1 and ignores later
    // matches, as the single read in LeesWaarde takes the first row.
    for (; !r.Eof(); r.MoveNext())
        for (int i = 0; i < sleutels.size(); ++i) {
            const QString vorm = vormen[i].toString();
            if (!gelezen.contains(vorm) && r.Getal(treffers[i]) == 1) gelezen.insert(vorm, r.Tekst(inhoud));
        }
    // A key that matched no row is kept as empty, so LeesWaarde answers it without a query, just
    // as the single read would answer it: empty.
    for (const QVariant& vorm : vormen)
        if (!gelezen.contains(vorm.toString())) gelezen.insert(vorm.toString(), QString());
    // The set is replaced only after every row has been read.
    voorgelezen = gelezen;
}

void VergeetVoorgelezen() { voorgelezen.clear(); }

QString LeesWaarde(const QString& sleutel)
{
    // A read-ahead value is erased once handed out, so a second read of the same key goes to the
    // server and sees any change made since.
    if (!voorgelezen.isEmpty()) {
        const auto w = voorgelezen.constFind(Sleutelvorm(sleutel));
        if (w != voorgelezen.cend()) {
            const QString waarde = w.value();
            voorgelezen.erase(w);
            return waarde;
        }
    }
    kk::Recordset r;
    r.Open(Verbinding, QStringLiteral("Select INHOUD from WAARDES where SCHERM=?"), {Sleutelvorm(sleutel)});
    // No row gives an empty string, the same answer a read-ahead key without a row gives.
    return r.Eof() ? QString() : r.Tekst(QStringLiteral("INHOUD"));
}

void BewaarWaarde(const QString& sleutel, const QString& waarde)
{
    if (modAlgemeen::Testmodus()) return;
    const QString vorm = Sleutelvorm(sleutel);
    // Dropped from the read-ahead so that a later LeesWaarde does not answer the value as it was
    // before this save.
    voorgelezen.remove(vorm);
    // INHOUD holds 50 characters; a longer value is cut rather than refused by the server.
    const QString inhoud = kk::KnipTekens(waarde, 50);
    kk::Recordset r;
    r.Open(Verbinding, QStringLiteral("Select ID from WAARDES where SCHERM=?"), {vorm});
    // Without a row one is inserted with ID 0 as given; otherwise the first matching row is
    // updated by its ID.
    if (r.Eof())
        Uitvoeren(QStringLiteral("insert into WAARDES (ID, SCHERM, INHOUD) values (0, ?, ?)"), {vorm, inhoud});
    else
        Uitvoeren(QStringLiteral("Update WAARDES set INHOUD=? where ID=?"), {inhoud, qlonglong(r.Getal(QStringLiteral("ID")))});
}

// A child window gets back the position SchermSluiten stored and the icon of its top-level window;
// a QMainWindow skips both. Every window is then translated.
void SchermOpenen(QWidget* venster)
{
    auto* hoofd = qobject_cast<QMainWindow*>(venster);
    if (!hoofd) {
        QString plaats = LeesWaarde(venster->objectName());
        if (!plaats.isEmpty()) {
            // Left is in characters 0 to 4 and top in 5 to 9, in twips, right-aligned with blanks
            // as SchermSluiten writes them: "  120  450" gives 120 and 450.
            int links = plaats.mid(0, 5).trimmed().toInt();
            int boven = plaats.mid(5, 5).trimmed().toInt();
            // What is moved is what Kader returns for the window, the same widget whose position
            // SchermSluiten reads.
            QWidget* kader = kk::Kindvenster::Kader(venster);
            kader->move(kk::Twips::NaarPixels(links), kk::Twips::NaarPixels(boven));
        }
        if (QWidget* top = venster->window(); top && top != venster)
            venster->setWindowIcon(top->windowIcon());
    }
    modAlgemeen::VertaalScherm(venster);
}

void SchermSluiten(QWidget* venster)
{
    QWidget* kader = kk::Kindvenster::Kader(venster);
    // Twips are clamped to 0..99999 so each fits its five places; a window dragged to a negative x
    // is stored as 0.
    int links = Begrens(kk::Twips::VanPixels(kader->x()));
    int boven = Begrens(kk::Twips::VanPixels(kader->y()));
    BewaarWaarde(venster->objectName(),
                 QStringLiteral("%1%2").arg(links, 5).arg(boven, 5));
}

void WachttijdNul() { AantalDelen = 0; }

} // namespace modKnikkaarten

namespace modAlgemeen {

// Five zero-padded digits each of width, height, left and top in twips, then the state digit (0
// normal, 1 minimized, 2 maximized, as Vensterpositie uses them). Minimized stores twenty zeros
// and "1", so no size is kept. E.g. 9000, 6000, 100, 200 and state 2 give "09000060000010000200"
// followed by "2".
QString PlaatsingTekst(int breedte, int hoogte, int links, int boven, int toestand)
{
    auto vijf = [](int w) { return QStringLiteral("%1").arg(std::clamp(w, 0, 99999), 5, 10, QChar('0')); };
    if (toestand == 1) return QString(20, '0') + '1';
    return vijf(breedte) + vijf(hoogte) + vijf(links) + vijf(boven) + QString::number(toestand);
}

Plaatsing LeesPlaatsing(const QString& waarde)
{
    // Padded on the right with zeros to 21 characters, so a short or empty value reads as zeros; a
    // field that is no number also reads as 0.
    QString w = waarde.leftJustified(21, '0');
    Plaatsing p;
    p.breedte = w.mid(0, 5).toInt();
    p.hoogte = w.mid(5, 5).toInt();
    p.links = w.mid(10, 5).toInt();
    p.boven = w.mid(15, 5).toInt();
    p.toestand = w.mid(20, 1).toInt();
    return p;
}

void Vensterpositie(QWidget* venster, bool bewaren)
{
    QSettings s(QStringLiteral("Knikkaarten"), QStringLiteral("Knikkaarten"));
    QString sleutel = QStringLiteral("Settings/") + venster->objectName();
    if (bewaren) {
        int toestand = venster->isMinimized() ? 1 : venster->isMaximized() ? 2 : 0;
        // normalGeometry is the rectangle outside the maximized or minimized state, so that is
        // what is stored even then; where it is invalid, geometry is used.
        QRect g = venster->normalGeometry().isValid() ? venster->normalGeometry() : venster->geometry();
        using kk::Twips::VanPixels;
        s.setValue(sleutel, PlaatsingTekst(VanPixels(g.width()), VanPixels(g.height()), VanPixels(g.x()),
                                           VanPixels(g.y()), toestand));
        return;
    }
    // Nothing stored reads as 21 zeros: state 0 with no geometry.
    Plaatsing p = LeesPlaatsing(s.value(sleutel, QString(21, '0')).toString());
    if (p.toestand == 1) {
        venster->setWindowState(Qt::WindowMinimized);
    } else if (p.toestand == 2) {
        venster->setWindowState(Qt::WindowMaximized);
    } else {
        venster->setWindowState(Qt::WindowNoState);
        // All four zero means nothing was stored, and the window keeps its current size and place.
        if (p.breedte || p.hoogte || p.links || p.boven) {
            using kk::Twips::NaarPixels;
            venster->setGeometry(NaarPixels(p.links), NaarPixels(p.boven), NaarPixels(p.breedte),
                                 NaarPixels(p.hoogte));
        }
    }
}

} // namespace modAlgemeen
