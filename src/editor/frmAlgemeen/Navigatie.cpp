// Moving through the records and levels of the editor: the one record loader and its callers.
#include "core/Database.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"

#include "core/Bladeren.h"
#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Tekens.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "editor/Editorgegevens.h"
#include "editor/Getallen.h"
#include "editor/Postrecords.h"
#include "editor/Recordopslag.h"
#include "core/Opmaak.h"
#include "core/Vertaal.h"
#include "schema/Tabeldefinitie.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace modKnikkaarten;
using namespace kk::editor;

namespace {

// A stored colour holds red in its low byte and blue in its high byte.
QColor Kleur(double kleurwaarde)
{
    const auto v = static_cast<unsigned long>(kleurwaarde);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

} // namespace

// The index packs a level and a direction as level times ten plus direction, so 32 means level 3
// and direction 2 (Volgende).
void frmAlgemeen::Richting_Click(int index) { Laad(index); }

// Returns false only when reading the database throws; a browse that finds no row still returns
// true, after blanking and disabling the level's boxes.
bool frmAlgemeen::Laad(int index)
{
    // Laden stays true while the boxes are filled and is set back to false on both the failure
    // return and the normal end.
    Laden = true;
    // Example: index 34 gives niveau 3 and k 4, which picks Exact from the table below.
    const int niveau = index / 10;
    int k = index % 10;
    // With no current number there is nothing to move from, so every direction falls back to
    // Eerste.
    if (HuidigNummer.isEmpty()) k = 0;
    const QString tabel = Niveautabellen[niveau];

    std::optional<kk::Rij> rij;
    // Only a post table of the right form reaches a statement.
    if (niveau != 4 || IsPosttabel(tabel)) {
        kk::Bladervraag vraag;
        vraag.tabel = tabel;
        vraag.kolommen = Laadkolommen(niveau, Instellingen());
        // An empty parent column means no filter: the whole table is browsed. Otherwise only rows
        // whose parent column holds the parent's id take part.
        if (const Ouderbereik ouder = Ouder(niveau, ProjectID, OnderdeelID, KnikkaartID); !ouder.kolom.isEmpty()) {
            vraag.filterKolom = ouder.kolom;
            vraag.filterWaarde = ouder.id;
        }
        // The order matches k: 0 Eerste, 1 Vorige, 2 Volgende, 3 Laatste, 4 Exact.
        static constexpr kk::Richting richtingen[] = {kk::Richting::Eerste, kk::Richting::Vorige, kk::Richting::Volgende,
                                                      kk::Richting::Laatste, kk::Richting::Exact};
        try {
            // The clamp maps k values of 5 to 9 onto Exact and negative ones onto Eerste.
            rij = kk::Bladeren(Verbinding, vraag, richtingen[std::clamp(k, 0, 4)], HuidigNummer);
        } catch (const kk::DbFout& f) {
            // What is on screen stays, also a record being typed: nothing was read to replace it.
            MeldFout(f);
            Laden = false;
            return false;
        }
    }
    // There is no row both when the browse found nothing and when level 4 has no post table, so
    // both cases take the blanking branch.
    const bool gevonden = rij.has_value();

    // If Nummervak gives 300 and AantalVelden holds 12, the level's boxes run from 300 through
    // 311.
    const int eerste = Nummervak(niveau);
    const int laatste = eerste + AantalVelden[niveau] - 1;
    if (!gevonden) {
        for (int i = eerste; i <= laatste; ++i) {
            ZetTekst(i, QString());
            Tekst(i)->setEnabled(false);
        }
        if (niveau == 0) {
            ZetTekst(Projectvak::GELEV_GW, QStringLiteral("0"));
            // With no project shown there is no row for the delivered weight to go to.
            Tekst(Projectvak::GELEV_GW)->setEnabled(false);
        }
        if (niveau == 3) {
            Fase = 0;
            cmbVoorstel->setCurrentIndex(0);
            Vergrendeld = false;
            Vrachtlabel->clear();
            Vracht1label->clear();
        }
        if (niveau == 4) {
            PostSoort.clear();
            Weergave();
        }
        // An empty number makes the next Laad of this level start at Eerste, through the check
        // near the top.
        HuidigNummer.clear();
        HuidigID = 0;
    } else {
        const kk::Rij& rs = *rij;
        HuidigID = rs.Getal(QStringLiteral("ID"));
        for (const Veldbeschrijving& v : Niveauvelden(niveau, Instellingen())) {
            // Only fields marked geteld are copied from the row; the level's other boxes keep what
            // they held.
            if (!v.geteld) continue;
            ZetTekst(v.box, SqlTekst(rs.Tekst(QString::fromLatin1(v.kolom)), false));
            Tekst(v.box)->setEnabled(true);
        }
        if (niveau == 0) {
            EigenProject(rs);
            Tekst(Projectvak::GELEV_GW)->setEnabled(true);
        }
        if (niveau == 3) EigenKnikkaart(rs);
        if (niveau == 4) EigenPost(rs);
        // The first box, now filled, becomes the key that the next Vorige, Volgende or Exact
        // browses from.
        HuidigNummer = T(eerste);
        // A loaded record is no new record, and any pending undecided state from an earlier save
        // is dropped.
        NieuwRecord = false;
        onbeslist.reset();
        onbeslisteVervolgstaat.reset();
        Focus(Tekst(eerste));
    }
    // Both branches pass through Tonen, so blanked and loaded boxes alike get their length cut and
    // layout.
    for (int i = eerste; i <= laatste; ++i) Tonen(i);
    if (niveau == 3) KleurKnikkaart();
    // The loaded ID becomes the parent for the level below, and it is 0 when nothing was found.
    // Level 0 also picks the post table name from it, so posts always follow the shown project.
    switch (niveau) {
    case 0:
        setWindowTitle(T(Projectvak::NUMID) + ' ' + T(Projectvak::OMSCHRY));
        ProjectID = HuidigID;
        Niveautabellen[4] = Posttabelnaam(HuidigID);
        break;
    case 1:
        OnderdeelID = HuidigID;
        break;
    case 3:
        KnikkaartID = HuidigID;
        break;
    case 4:
        // Whether the post number box is enabled tells whether a post was found.
        Weeringave(Tekst(Postvak::NUMID)->isEnabled());
        break;
    default:
        break;
    }
    if (niveau == 0 || niveau == 1 || niveau == 3) {
        // Maps each level to the level its button leads down to: 0 to 1, 1 to 3, 3 to 4. That
        // button is enabled only while a record is shown.
        const int kind = niveau == 0 ? 1 : niveau == 1 ? 3 : 4;
        cmdRegels[kind]->setEnabled(Tekst(eerste)->isEnabled());
    }
    Laden = false;
    // A post just read from the table needs no type or code check.
    if (niveau == 4) typeOngecontroleerd = codeOngecontroleerd = false;
    Koers[niveau]->setVisible(true);
    // Nothing has been edited yet, so there is nothing to confirm or cancel.
    cmdOK->setEnabled(false);
    cmdCancel->setEnabled(false);
    return true;
}

void frmAlgemeen::EigenProject(const kk::Rij& rs)
{
    ZetTekst(Projectvak::GELEV_GW, SqlTekst(rs.Tekst(QStringLiteral("GELEV_GW")), false));
    Tonen(Projectvak::GELEV_GW);
}

void frmAlgemeen::EigenKnikkaart(const kk::Rij& rs)
{
    // Fase keeps the stored value as it is, but the combo box only has entries 0 to 3: a stored 5
    // shows as entry 3.
    Fase = qint16(rs.Getal(QStringLiteral("VOORSTEL")));
    cmbVoorstel->setCurrentIndex(std::clamp<int>(Fase, 0, 3));
    OudGewicht = rs.Getal(QStringLiteral("GEWICHT"));
    // An empty delivery date with stock keeping on is filled with today. It is also written to the
    // database at once, and the result of that write is reported.
    if (T(Knikkaartvak::LDATUM).trimmed().isEmpty() && Parameter::VoorraadAan()) {
        const QString vandaag = kk::Klok::Vandaag().toString(QStringLiteral("dd-MM-yy"));
        ZetTekst(Knikkaartvak::LDATUM, vandaag);
        MeldOpslag(ZetLeverdatum(HuidigID, vandaag), windowTitle());
    }
    // Taken after the possible fill, so the automatic date counts as the old value.
    OudeLeverdatum = T(Knikkaartvak::LDATUM);
    const double bon = rs.Getal(QStringLiteral("BONNR"));
    // A non-zero bon number locks the record. The label shows the bon's number, or n.a. when
    // Bonnummer gives none or the read throws.
    if (bon != 0) {
        QString nummer = QStringLiteral("n.a.");
        try {
            if (const auto b = Bonnummer(bon)) nummer = *b;
        } catch (const kk::DbFout& f) {
            MeldFout(f);
        }
        Vrachtlabel->setText(QStringLiteral("Uitvoerderbon: ") + nummer);
        Vergrendeld = true;
    } else {
        Vrachtlabel->clear();
        Vergrendeld = false;
    }
    const QString vrnr = rs.Tekst(QStringLiteral("VRNR")).trimmed();
    // Without a waybill number the status is 0 and the label holds a single blank.
    if (vrnr.isEmpty()) {
        VrachtStatus = 0;
        Vracht1label->setText(QStringLiteral(" "));
    } else {
        try {
            // The waybill's BEWERKING value becomes the status; a failed read counts as 0. A
            // status above 0 adds an asterisk to the label.
            VrachtStatus = qint16(modAlgemeen::Val(modAlgemeen::LeesVeld(QStringLiteral("VRACHTBRIEF"),
                                                                          QStringLiteral("BEWERKING"), vrnr)));
        } catch (const kk::DbFout& f) {
            VrachtStatus = 0;
            MeldFout(f);
        }
        Vracht1label->setText(QStringLiteral("Vrachtbrief: ") + vrnr + (VrachtStatus > 0 ? QStringLiteral("*") : QString()));
    }
}

void frmAlgemeen::KleurKnikkaart()
{
    // A waybill state without a colour of its own (a subsequent delivery) shows as a new one.
    const double kleur = VrachtStatus >= 0 && VrachtStatus <= 2 ? Bewerkingskleuren[VrachtStatus] : Bewerkingskleuren[0];
    // Every box from the number through AANTAL gets the same background, taken from the waybill
    // status.
    for (int i = Knikkaartvak::NUMID; i <= Knikkaartvak::AANTAL; ++i) {
        QPalette p = Tekst(i)->palette();
        p.setColor(QPalette::Base, Kleur(kleur));
        Tekst(i)->setPalette(p);
    }
}

void frmAlgemeen::EigenPost(const kk::Rij& rs)
{
    // Non-zero lengths are divided by the length unit before they are laid out. For example, 1500
    // with a unit of 10 shows as 150; a zero stays as it was read.
    const double u = Parameter::Lengteeenheid();
    for (int i : {Postvak::LENGTE, Postvak::KLENGTE, Postvak::KLENGTE2}) {
        double v = modAlgemeen::Val(T(i));
        if (v != 0) ZetTekst(i, modAlgemeen::Opmaken(kk::editor::Puntgetal(v / u), QStringLiteral("####0")));
    }
    ZetTekst(Postvak::OPMERKING, VerloopTekst(T(Postvak::OPMERKING), DuitseUitvoer));
    ZetTekst(Postvak::LAS, SqlTekst(rs.Tekst(QStringLiteral("LAS")), false));
    // The four DEEL columns together give the shape figure of the post.
    Vormfiguur = kk::schema::FiguurUitKolommen(rs.Tekst(QStringLiteral("DEEL1")), rs.Tekst(QStringLiteral("DEEL2")),
                                               rs.Tekst(QStringLiteral("DEEL3")), rs.Tekst(QStringLiteral("DEEL4")))
                     .trimmed();
    PostSoort = kk::editor::GetoondeSoort(rs.Tekst(QStringLiteral("SOORT")));
    // Five characters: one from KNIPBEW, one from BUIGBEW and three from BUIGD. Each part is cut
    // to size and padded with blanks, so an empty KNIPBEW still takes one position.
    Bewerkingscode = T(Postvak::KNIPBEW).left(1).leftJustified(1, ' ') + T(Postvak::BUIGBEW).left(1).leftJustified(1, ' ')
                     + T(Postvak::BUIGD).left(3).leftJustified(3, ' ');
    VeldMasker = kk::editor::Weergavemasker(PostSoort, false);
    CodeTabel.clear();
    if (PostSoort == QLatin1String("C") || PostSoort == QLatin1String("S")) {
        lblLigger->setText(kk::editor::Liggerlabel(PostSoort, T(Postvak::DIAMETER)));
        Vormfiguur = kk::editor::GeladenRecord(Vormfiguur, PostSoort);
    } else if (PostSoort == QLatin1String("D")) {
        Vormfiguur = kk::editor::GeladenRecord(Vormfiguur, PostSoort);
    } else if (PostSoort == QLatin1String("N") || PostSoort == QLatin1String("P")) {
        Netten();
    }
    // With welds on, one more mask position is opened with a 1.
    if (MetLassen) VeldMasker += '1';
    Weergave();
}

void frmAlgemeen::cmdRegels_Click(int index)
{
    // Posts cannot be opened for a card without a delivery date while stock keeping is on.
    if (index == 4 && T(Knikkaartvak::LDATUM).trimmed().isEmpty() && Parameter::VoorraadAan()) {
        kk::MsgBox(QStringLiteral("Leverdatum is niet gevuld"));
        return;
    }
    if (index == 1 && ProjectID > 0) {
        // A project whose save was cut short after its row gets its post table here.
        try {
            kk::editor::ZorgVoorPosttabel(Niveautabellen[4]);
        } catch (const kk::DbFout& f) {
            // A failure is reported, but the move down still goes ahead.
            MeldFout(f);
        }
    }
    // The level being left loses its navigation, and its boxes become read-only.
    Koers[Niveau]->setVisible(false);
    for (int i = Nummervak(Niveau); i < Nummervak(Niveau) + AantalVelden[Niveau]; ++i) Tekst(i)->setEnabled(false);
    Niveau = qint16(index);
    Raam[index]->setVisible(true);
    // Direction 3 opens the child level on its last record; for example, index 4 loads with 43.
    Laad(index * 10 + 3);
    Koers[index]->setVisible(true);
}

void frmAlgemeen::cmdTerug_Click(int index)
{
    // 10 stands for level 0.
    if (index == 10) index = 0;
    // Weights are worked out before the post level is left.
    if (Niveau == 4) BepalenGewichten();
    Raam[Niveau]->setVisible(false);
    Niveau = qint16(index);
    Koers[index]->setVisible(true);
    // The level's number box still holds the record that was open, so an Exact load (direction 4)
    // reads that same record again.
    HuidigNummer = T(Nummervak(index));
    Laad(index * 10 + 4);
}

void frmAlgemeen::cmdZoeken_Click(int index)
{
    Zoeken[index]->setVisible(true);
    Zoeken[index]->raise();
    Koers[index]->setVisible(false);
    txtZoeken[index]->setVisible(true);
    for (int i = Nummervak(index); i < Nummervak(index) + AantalVelden[index]; ++i) Tekst(i)->setEnabled(false);
    // Escape leaves the search through Annuleren, as it leaves an edit.
    cmdCancel->setEnabled(true);
    txtZoeken[index]->setFocus();
    // With HuidigVeld on the search box, Enter in cmdDummy_Click runs Zoek.
    HuidigVeld = Zoekvak;
    txtZoeken[index]->clear();
}

void frmAlgemeen::Zoek()
{
    const int n = Niveau;
    const QString getypt = txtZoeken[n]->text();
    // Level 1 numbers are laid out with the pattern 00. The other levels are normalised to the
    // width configured for their number.
    if (n == 1) HuidigNummer = modAlgemeen::Opmaken(getypt, QStringLiteral("00"));
    else HuidigNummer = NormaliseerNummer(getypt, n == 0 ? Parameter::Projectnummerbreedte() : n == 3 ? Parameter::Knikkaartnummerbreedte() : Parameter::Postnummerbreedte());
    Zoeken[n]->setVisible(false);
    Laad(n * 10 + 4);
}

void frmAlgemeen::cmdCancel_Click()
{
    // Text in Projectnummer turns Cancel into a search for that project, and none of the rest of
    // Cancel runs.
    if (!Projectnummer->text().isEmpty()) {
        HuidigVeld = Zoekvak;
        txtZoeken[0]->setText(Projectnummer->text());
        Projectnummer->clear();
        Zoek();
        return;
    }
    // Kept so that the post's kind can be put back if the reload fails.
    const QString soort = PostSoort;
    if (Niveau == 4) {
        PostSoort = QStringLiteral(".");
        Weergave();
    }
    if (Zoeken[Niveau]) Zoeken[Niveau]->setVisible(false);
    // Only levels 0, 1 and 3 can have a copy box here.
    if (Niveau != 2 && Niveau < 4 && Kopieer[Niveau]) Kopieer[Niveau]->setVisible(false);
    // Read before Laad, because Laad changes the screen.
    const bool bewerken = IsBewerken();
    if (!Laad(Niveau * 10 + 4)) {
        // The record could not be read again: the typed record stays, and so does the edit.
        if (Niveau == 4) {
            PostSoort = soort;
            Weergave();
        }
        // When an edit was going on, the navigation stays hidden, so the user carries on with the
        // edit.
        if (bewerken) return;
    }
    Koers[Niveau]->setEnabled(true);
    Koers[Niveau]->setVisible(true);
}

bool frmAlgemeen::Sneltoets(int index, int toets, Qt::KeyboardModifiers mod)
{
    // Ctrl must be the only modifier: Ctrl+Shift with the same key is not a shortcut.
    if (mod != Qt::ControlModifier) return false;
    if (index != Projectvak::NUMID && index != Onderdeelvak::NUMID && index != Knikkaartvak::NUMID && index != Postvak::NUMID)
        return false;
    // Number boxes sit in the hundreds of their level, so dividing by 100 gives the level.
    const int n = index / 100;
    switch (toets) {
    // Home, Left, Right and End map to directions 0, 1, 2 and 3 of the level.
    case Qt::Key_Home: Richting_Click(n * 10); return true;
    case Qt::Key_End: Richting_Click(n * 10 + 3); return true;
    case Qt::Key_Left: Richting_Click(n * 10 + 1); return true;
    case Qt::Key_Right: Richting_Click(n * 10 + 2); return true;
    case Qt::Key_Up:
        // Up goes to the parent level: 1 to 0, 3 to 1, 4 to 3. The key is used up even at level 0,
        // where nothing happens.
        if (n == 1) cmdTerug_Click(0);
        else if (n == 3) cmdTerug_Click(1);
        else if (n == 4) cmdTerug_Click(3);
        return true;
    case Qt::Key_Down:
        // Only a level that shows a record leads down.
        if (n == 0 && cmdRegels[1]->isEnabled()) cmdRegels_Click(1);
        else if (n == 1 && cmdRegels[3]->isEnabled()) cmdRegels_Click(3);
        else if (n == 3 && cmdRegels[4]->isEnabled()) cmdRegels_Click(4);
        return true;
    // The passed level is not used: cmdNew_Click works on Niveau.
    case Qt::Key_N: cmdNew_Click(n); return true;
    default: return false;
    }
}

bool frmAlgemeen::eventFilter(QObject* o, QEvent* e)
{
    if (o == Label1) {
        // The filter only watches here; false lets the label handle the event too.
        if (e->type() == QEvent::MouseButtonRelease) Label1_Click();
        return false;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton knop = static_cast<QMouseEvent*>(e)->button();
        // Only labels 0, 13 and 66 react to a press; the press still goes on to the widget.
        for (int i : {0, 13, 66})
            if (o == Labels[i]) {
                Labels_MouseDown(i, knop);
                return false;
            }
        for (int n = 0; n <= 4; ++n)
            if (o == cmdDelete[n]) {
                cmdDelete_MouseDown(n, knop);
                return false;
            }
    }
    for (int n = 0; n <= 3; ++n) {
        if (o != txtKopieer[n] || !o) continue;
        if (e->type() == QEvent::FocusIn) {
            HuidigVeld = Kopieervak;
            txtKopieer[n]->clear();
        } else if (e->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(e)->text();
            // A lowercase letter is put in as a capital and the key is consumed, so copy codes are
            // always typed in capitals.
            if (t.size() == 1 && t[0] >= 'a' && t[0] <= 'z') {
                txtKopieer[n]->insert(t.toUpper());
                return true;
            }
        }
        return false;
    }
    for (int n = 0; n <= 4; ++n) {
        if (o != txtZoeken[n] || !o) continue;
        if (e->type() == QEvent::FocusIn) {
            HuidigVeld = Zoekvak;
            txtZoeken[n]->clear();
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            // The search boxes also turn lowercase letters into capitals.
            if (t.size() == 1 && t[0] >= 'a' && t[0] <= 'z') {
                txtZoeken[n]->insert(t.toUpper());
                return true;
            }
        }
        return false;
    }
    auto* veld = qobject_cast<QLineEdit*>(o);
    // Widgets that are no line edit go to the base class filter.
    if (!veld) return QWidget::eventFilter(o, e);
    const QString naam = veld->objectName();
    if (!naam.startsWith(QLatin1String("Tekst_"))) return false;
    // The box index comes from the name, so Tekst_312 gives 312.
    const int index = naam.mid(6).toInt();
    switch (e->type()) {
    case QEvent::FocusIn: {
        // A message box or menu that closes gives the focus back to the box: the entry goes on.
        const auto reden = static_cast<QFocusEvent*>(e)->reason();
        if ((reden == Qt::PopupFocusReason || reden == Qt::ActiveWindowFocusReason) && index == HuidigVeld) break;
        HuidigVeld = qint16(index);
        Getypt = false;
        veldVeranderd = false;
        // Cell boxes record which row of the bar grid they are in; angle cells count as kind 5,
        // and other boxes as 0.
        if (index >= Postvak::EersteCel && index <= Postvak::LaatsteMaatcel) CelSoort = qint16(CelRij(index));
        else if (index >= Postvak::EersteHoek && index <= Postvak::LaatsteCel) CelSoort = 5;
        else CelSoort = 0;
        // Entering the post number box opens the Soorten list on the STAAF code table.
        if (index == Postvak::NUMMER) {
            CodeTabel = QStringLiteral("STAAF");
            Soorten->setVisible(true);
            Soorten->raise();
        }
        break;
    }
    case QEvent::FocusOut: {
        const auto reden = static_cast<QFocusEvent*>(e)->reason();
        if (reden == Qt::PopupFocusReason || reden == Qt::ActiveWindowFocusReason) break;
        // Laying out a value that was not changed is no change of the record.
        stilTonen = !veldVeranderd;
        Verlaten(index);
        stilTonen = false;
        break;
    }
    case QEvent::KeyPress: {
        // Every key press resets the wait time first.
        WachttijdNul();
        auto* k = static_cast<QKeyEvent*>(e);
        // Shortcuts are checked before Toets, so a Ctrl key on a number box never reaches Toets.
        if (Sneltoets(index, k->key(), k->modifiers())) return true;
        return Toets(index, k);
    }
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection: through the key filter as well.
        if (static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton) {
            if (QApplication::clipboard()->supportsSelection())
                Plakken(index, QApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        // The single blank of a new record stands selected after a click too, as after Enter,
        // so what is typed does not begin with a blank.
        if (veld->text() == QLatin1String(" ") && !veld->hasSelectedText()) veld->selectAll();
        break;
    default:
        break;
    }
    return false;
}

void frmAlgemeen::Tonen(int index)
{
    QLineEdit* t = Tekst(index);
    if (!t) return;
    QString tekst = t->text();
    // Length and layout tables cover indexes 0 to 999; higher indexes skip them.
    if (index >= 0 && index < 1000) {
        if (Veldlengte[index] > 0) tekst = kk::KnipTekens(tekst, Veldlengte[index]);
        if (!Veldformaat[index].isEmpty()) tekst = modAlgemeen::Opmaken(tekst, Veldformaat[index]);
    }
    switch (index) {
    case Projectvak::NUMID: tekst = NormaliseerNummer(tekst, Parameter::Projectnummerbreedte()); break;
    case Knikkaartvak::NUMID: tekst = NormaliseerNummer(tekst, Parameter::Knikkaartnummerbreedte()); break;
    case Postvak::NUMID: tekst = NormaliseerNummer(tekst, Parameter::Postnummerbreedte()); break;
    case Projectvak::STARTPR:
    case Projectvak::EINDEPR:
    case Onderdeelvak::AANVANG:
    case Tekeningvak::BINNEN:
    case Tekeningvak::TEKEN: tekst = modAlgemeen::ControleerDatum(tekst, false); break;
    case Knikkaartvak::CDATUM:
    case Knikkaartvak::LDATUM:
        if (!tekst.trimmed().isEmpty()) {
            const QString d = modAlgemeen::ControleerDatum(tekst, false);
            // If ControleerDatum returns 05-03-2024, the box shows 05-03- followed by 24, that is
            // 05-03-24.
            tekst = d.left(6) + d.mid(8, 2);
        } else {
            tekst.clear();
        }
        break;
    case Postvak::NUMMER:
        // Only positive post numbers get three digits, so 7 shows as 007.
        if (modAlgemeen::Val(tekst) > 0) tekst = modAlgemeen::Opmaken(tekst, QStringLiteral("000"));
        break;
    default:
        break;
    }
    ZetTekst(index, tekst);
}

int frmAlgemeen::EnterDoel(int veld)
{
    // Returns 0 for no field and -1 when the focus went to OK. Levels 0 to 3 wrap from their last
    // box back to the number box.
    if (veld <= 0) return 0;
    const int n = veld / 100;
    if (n <= 3) return veld + 1 >= Nummervak(n) + AantalVelden[n] ? Nummervak(n) : veld + 1;
    // The first field at or after mask position p that the post's mask lets Enter visit.
    auto volgende = [this](int p) { return VolgendeInMasker(p); };
    // The mask position just after AANTAL, where the dimension fields begin.
    const int naAantal = Maskerpositie(Postvak::AANTAL) + 1;
    if (veld == Postvak::NUMID) {
        Tonen(Postvak::NUMID);
        // A new post without a bar number is sent to that box first.
        if (NieuwRecord && T(Postvak::NUMMER).trimmed().isEmpty()) {
            Tekst(Postvak::NUMMER)->setEnabled(true);
            return Postvak::NUMMER;
        }
        return volgende(Maskerpositie(Postvak::NUMMER));
    }
    if (veld == Postvak::NUMMER) return CodeStap();
    if (veld == Postvak::DIAMETER) return TypeStap();
    if (veld == Postvak::AANTAL) {
        // Kinds 9, 0, H and K each jump to their own block of fields after the count.
        if (PostSoort == QLatin1String("9")) return Postvak::EersteCel;
        if (PostSoort == QLatin1String("0")) return Postvak::Spiraaldiameter;
        if (PostSoort == QLatin1String("H")) return Postvak::Halvecirkel;
        if (PostSoort == QLatin1String("K")) return Postvak::Kwartlengte;
        if (QStringLiteral("NPSCD").contains(PostSoort) && PostSoort.size() == 1) BepalenWaardes();
        return volgende(naAantal);
    }
    // The last mask field leads to OK when it can be pressed, and to the post number otherwise.
    if (veld >= Postvak::KNIPBEW && veld <= Postvak::LAS) {
        const int v = volgende(Maskerpositie(veld) + 1);
        if (v) return v;
        if (cmdOK->isEnabled()) {
            cmdOK->setFocus();
            return -1;
        }
        return Postvak::NUMID;
    }
    if (veld >= Postvak::Nettype && veld < Postvak::Netbreedte) return veld + 1;
    if (veld == Postvak::Netbreedte) return Postvak::EGEWICHT;
    if (veld >= Postvak::EersteCel && veld <= Postvak::LaatsteCel) {
        // The next cell marked 1 after this one. For example, at EersteCel+2 with StaafMasker
        // 1101, the search starts at 3 and finds 3, which gives EersteCel+3.
        const int p = StaafMasker.indexOf('1', veld - Postvak::EersteCel + 1);
        if (p >= 0 && p + 1 < 51) return Postvak::EersteCel + p;
        EindeStaafraster();
        return volgende(naAantal);
    }
    if (veld == Postvak::Spiraaldiameter) return Postvak::Windingen;
    if (veld == Postvak::Kwartlengte) return Postvak::Kwartradius;
    if (veld == Postvak::Windingen || veld == Postvak::Halvecirkel || veld == Postvak::Kwartradius) {
        BepalenWaardes();
        return volgende(naAantal);
    }
    return veld + 1;
}

void frmAlgemeen::VolgendVeld(int index)
{
    // The chosen box takes the focus when it can; otherwise Enter goes on from it. A chain in
    // which no box can take the focus ends after as many steps as there are boxes.
    for (int stap = 0; stap < 1000 && index > 0; ++stap) {
        QLineEdit* t = Tekst(index);
        HuidigVeld = qint16(index);
        if (t && t->isEnabled() && !t->isHidden() && t->focusPolicy() != Qt::NoFocus) {
            t->setFocus();
            return;
        }
        const int volgende = EnterDoel(index);
        if (volgende == index) return;
        index = volgende;
    }
}

void frmAlgemeen::cmdDummy_Click()
{
    if (HuidigVeld == Zoekvak) {
        Zoek();
        return;
    }
    if (HuidigVeld == Kopieervak) {
        Kopieren();
        return;
    }
    // Enter is dispatched on HuidigVeld: the search box, the copy box, or a form box.
    if (HuidigVeld <= 0) return;
    const int doel = EnterDoel(HuidigVeld);
    if (doel > 0 && doel != HuidigVeld) VolgendVeld(doel);
}
