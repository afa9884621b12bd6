#pragma once
// "Onderhoud projecten": projects, parts, bending schedules and their posts on one screen of
// stacked frames, one level at a time.

#include "core/Kindvenster.h"
#include "editor/Editorgegevens.h"
#include "editor/Editorvelden.h"
#include "editor/Invoerregels.h"
#include "editor/Kopieren.h"
#include "editor/Recordopslag.h"
#include "editor/Schets.h"
#include "editor/Weekgewicht.h"

#include <QFrame>
#include <QString>
#include <array>
#include <map>
#include <vector>

namespace kk { class Rij; }

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace kk::editor {

// The frame of the shape sketch: the segment lines and circles and the dashed projection
// lines; the dimension cells are line edits placed on it.
class Schetsraam : public QFrame {
    Q_OBJECT
public:
    explicit Schetsraam(QWidget* ouder);
    // Draws the shape string with the shared shape drawing.
    void Toon(const Schets& schets, const QString& vormfiguur);
    const Schets& Getoond() const { return schets; }
protected:
    void paintEvent(QPaintEvent* e) override;
private:
    Schets schets;
    QString figuur;
};

// A line drawing of a spiral, half circle, quarter circle, mesh or beam.
class Plaatje : public QWidget {
    Q_OBJECT
public:
    enum Soort { Spiraal, Halvecircel, Kwartcircel, Netschets };
    Plaatje(Soort soort, QWidget* ouder);
protected:
    void paintEvent(QPaintEvent* e) override;
private:
    Soort soort;
};

} // namespace kk::editor

namespace kk::editor {

// What one editor holds; tests read a copy of it through frmAlgemeen::Stand().
struct Editorstand {
    qint16 Niveau = 0;
    double HuidigID = 0;
    double ProjectID = 0, OnderdeelID = 0, KnikkaartID = 0;
    QString HuidigNummer;
    bool NieuwRecord = false;
    qint16 HuidigVeld = 0;
    bool Getypt = false;
    std::array<QString, 10> Niveautabellen;
    std::array<qint16, 5> AantalVelden{};
    std::array<qint16, 1000> Veldlengte{};
    std::array<QString, 1000> Veldformaat;
    QString Vormfiguur;
    QString PostSoort;
    QString VeldMasker;
    QString StaafMasker;
    QString Bewerkingscode;
    QString CodeTabel;
    qint16 CelSoort = 0;
    double Diametercorrectie = 0;
    bool Vergrendeld = false;
    bool Laden = false;
    qint16 Fase = 0;
    double OudGewicht = 0;
    QString OudeLeverdatum;
    qint16 VrachtStatus = 0;
    qint16 DuitseUitvoer = 0;
    QString Aanhaling;           // the quote of the save's texts
    bool veldVeranderd = false;  // the focused box's text changed since it got the focus
    bool typeOngecontroleerd = false;  // the type box was changed since its value was last found
    bool codeOngecontroleerd = false;  // a new post whose kind no code step has decided yet
    bool stilTonen = false;      // leaving an unchanged box only lays out its value
    bool eersteActivering = true;
    bool opgebouwd = false;
    bool ramenVerdeeld = false;
};

} // namespace kk::editor

// The editor holds its state as the Editorstand it hands out, so the two cannot drift apart.
// Its operations are its own: tests and other screens drive it through its controls, found by
// object name, and read its state through Stand().
class frmAlgemeen : public kk::Kindvenster, private kk::editor::Editorstand {
    Q_OBJECT
public:
    explicit frmAlgemeen(QWidget* ouder = nullptr);

    kk::editor::Editorstand Stand() const;
    // The screen is browsing when the current level's tool bar is shown.
    bool IsBewerken() const;

    // The look-up of a key in a table for the post being typed: a master table loads its values.
    // gevonden, when given, receives the key as the table holds it.
    bool IfAanwezig(const QString& tabel, const QString& sleutel, QString* gevonden = nullptr);
    // The computation of the post on screen from its boxes.
    void BepalenWaardes();
    // Kept for the shape of the screen's interface: it does nothing, and nothing calls it.
    void Herberekendh();

protected:
    bool Sluiten() override;
    void Geladen() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // ---- controls ----
    QLineEdit* Tekst(int index) const;  // nullptr for an index the form does not have
    std::map<int, QLineEdit*> Teksten;
    std::array<QFrame*, 5> Raam{};
    std::array<QFrame*, 5> Koers{};
    std::array<QToolButton*, 50> Richting{};
    std::array<QToolButton*, 5> cmdNew{}, cmdDelete{}, cmdZoeken{}, cmdRegels{};
    std::array<QToolButton*, 11> cmdTerug{};
    std::array<QToolButton*, 42> cmdPrint{};
    std::array<QToolButton*, 12> cmdKopie{};
    std::array<QFrame*, 5> Zoeken{};
    std::array<QLineEdit*, 5> txtZoeken{};
    std::array<QFrame*, 4> Kopieer{};
    std::array<QLineEdit*, 4> txtKopieer{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDummy = nullptr;
    QLineEdit* Projectnummer = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblAantallen = nullptr;
    QLabel* Vrachtlabel = nullptr;
    QLabel* Vracht1label = nullptr;
    QLabel* lblLigger = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* cmbVoorstel = nullptr;
    QListWidget* Soorten = nullptr;
    kk::editor::Schetsraam* StaafFrame = nullptr;
    QFrame* Netframe = nullptr;
    QFrame* Ligframe = nullptr;
    QFrame* Hcircel = nullptr;
    QFrame* Helix = nullptr;
    QFrame* Kcircel = nullptr;
    std::map<int, QLabel*> Labels;       // the labels the program addresses by index
    std::map<int, QLabel*> Veldlabels;   // the label beside each box, by box index

    // ---- operations ----
    void Richting_Click(int index);  // the record loader
    void cmdRegels_Click(int index);
    void cmdTerug_Click(int index);
    void cmdZoeken_Click(int index);
    void Zoek();                     // Enter in a search box
    void cmdCancel_Click();          // Annuleren
    void cmdNew_Click(int index);
    void cmdDummy_Click();           // the Enter key
    void Weergave();
    void Weeringave(bool aan);
    void Ramen();
    void Schonen();
    void Tonen(int index);
    void Staven();
    void Spiralen();
    void Halvecircels();
    void Kwartcircels();
    void Netten();
    void Nettenp();
    int aVerlopen() const;
    void BepalenGewichten();
    QString Laatste();
    qint16 BepalenVolgnummer();
    qint16 TellenPosten();
    // False when it was not made (or nobody can tell yet): the screen stays on the full schedule.
    bool AanmakenVervolgstaat();
    void Label1_Click();

    // Field entry: the leave-processing of a box, the steps of the code and type fields and
    // the end of the shape grid.
    void Verlaten(int index);
    int CodeStap();
    int TypeStap();
    // The type box's whole value looked up in its table: found, the box holds the table's own
    // key; refused, the focus stays in the box and the next key replaces what it holds.
    bool TypeGevonden(const QString& tabel);
    // The diameter of a spiral, half or quarter circle, which no table checks: one that is not a
    // whole number above 0 is refused as a type not found is.
    bool DiameterGeldig();
    // A message of the editor in the user's language; in Dutch where the texts cannot be read.
    static QString Melding(const QString& nederlands);
    void EindeStaafraster();
    // Text arriving by paste, taken key by key through the box's key filter.
    void Plakken(int index, const QString& tekst);

    // The save of the current record (the OK button).
    void cmdOK_Click();

    // Recalculations of the project level.
    void Herberekenen(double& soortgewicht);
    void Herberekenp();
    // A mouse press on a label (recalculations) and on a delete button.
    void Labels_MouseDown(int index, Qt::MouseButton knop);
    void cmdDelete_MouseDown(int index, Qt::MouseButton knop);
    // Copying and the print hand-over.
    void cmdKopie_Click(int index);
    void Kopieren();
    void cmdPrint_Click(int index);

    void Opbouwen();
    kk::editor::Veldinstellingen Instellingen() const;
    void BouwVelden(const std::vector<kk::editor::Veldbeschrijving>& velden, QWidget* ouder);
    void BouwProjectvelden();
    void BouwOnderdeelvelden();
    void BouwTekeningvelden();
    void BouwKnikkaartvelden();
    void BouwPostvelden();
    void BouwKoers(int niveau, QWidget* ouder, int links, int boven);
    QLineEdit* MaakTekst(int index, QWidget* ouder, int links, int boven, int breedte, const QString& label,
                         int labelLinks, int labelBreedte = 1695);
    void VulTabellen();
    void Gewijzigd();
    void ZetTekst(int index, const QString& tekst);
    QString T(int index) const;
    void Focus(QWidget* w);
    bool Laad(int index);  // false when the record could not be read; the screen then stays
    void EigenProject(const kk::Rij& rs);
    void EigenKnikkaart(const kk::Rij& rs);
    void EigenPost(const kk::Rij& rs);
    void KleurKnikkaart();
    bool Sneltoets(int index, int toets, Qt::KeyboardModifiers mod);
    void VolgendVeld(int index);
    int EnterDoel(int veld);
    int VolgendeInMasker(int positie) const;
    bool Toets(int index, QKeyEvent* k);
    kk::editor::Toetsstand Toetsstand() const;
    void NeemToets(int index, const QString& teken);
    bool Staaftoets(int index, QChar teken);
    void Contextmenu(int index, const QPoint& plaats);
    bool OpslaanNiveau();
    // The kind of a new post decided at its save, where no Enter in the code field decided it (the
    // field left with Tab or a click, or its shape not found): false when the code is refused.
    bool SoortBijHetBewaren();
    // The level's boxes made whole as the save writes them.
    void MaakBewaarklaar(int niveau);
    // The saves that broke off while nobody could tell whether they landed, each looked for by
    // the next save of the same thing. The record's and the continuation schedule's go when
    // another record is begun or loaded; the copy's and the schedule weight's when another
    // record is copied or another schedule summed.
    std::optional<kk::Openstaand<kk::editor::Opslagantwoord>> onbeslist;
    std::optional<kk::Openstaand<kk::editor::Vervolgstaat>> onbeslisteVervolgstaat;
    std::optional<kk::Openstaand<modKopieren::Kopie>> onbeslisteKopie;
    std::optional<kk::Openstaand<kk::editor::Knikkaartgewicht>> onbeslistGewicht;
};
