#pragma once
// "Onderhoud vrachtbrieven": waybills created, looked up, given their schedules, moved through
// their states and given their deviating items.

#include "core/Bladeren.h"
#include "core/Kindvenster.h"
#include "core/Tekens.h"
#include "core/Selectierooster.h"
#include "waybills/Vrachtbriefopslag.h"
#include "waybills/Vrachtbriefvelden.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class frmVrachtbrief : public kk::Kindvenster {
    Q_OBJECT
public:
    explicit frmVrachtbrief(QWidget* ouder = nullptr);
    ~frmVrachtbrief() override;

    // The waybill to show, set before the window is shown; empty shows the last one.
    QLineEdit* txtNummer = nullptr;

    // The form's state, open for reading.
    double HuidigID() const { return huidigID; }
    double ProjectID() const { return projectID; }
    QString HuidigNummer() const { return huidigNummer; }
    int VrachtStatus() const { return vrachtStatus; }
    bool NieuwRecord() const { return nieuwRecord; }
    bool Afwijkingsmodus() const { return afwijkingsmodus; }
    int HuidigVeld() const { return huidigVeld; }
    QLineEdit* Veldvak(int k) const { return Tekst.at(k); }

    void Navigeren(kk::Richting richting);
    void Nieuw(int soort);  // 0 "Normale vrachtbrief", 1 "Nalevering"
    void Annuleren();
    void Bewaren();
    void Verwijderen();
    void Zoekopen();
    void Zoekop();
    void VulGrid();
    void Telgewichten();
    void lWissel(bool hoe);
    void Gereed(int index);
    void Afwijking();
    void Printen();  // the print button: the boxed layout while OpmaakZQW is on, else plain text
    void PrintenMaarZQW();
    void PrintenMaar();
    // The plain-text header block of the waybill header record sP with its page number.
    static void PrintKop(const QString& sP);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool Sluiten() override;
    void Geladen() override;

private:
    void Laden(const kk::Rij& rij);
    void Herladen();
    void Passend();
    void Leegmaken();
    void Wijziging();
    void Enter();
    void Zoeken_uitvoeren();
    void ZetFocus(int k);
    void Verlaten(int k);
    void Selecteren(int rij, int kolom, bool koprij, bool rechts);
    void ZetRijkleur(int rij, bool grijs);
    bool RijGrijs(int rij) const;
    void ZetKnoppen();
    bool Veldtoets(int k, QKeyEvent* ke);
    // Enter and Escape of the window, with any modifier: true when the key was one of them.
    // Not kk::EnterEnEscape: its shortcuts answer Enter and Escape without modifiers only, and
    // the deviations grid keeps Escape for its cell.
    bool Venstertoets(QKeyEvent* ke);
    // The deviations grid.
    void Cel_binnen(int rij, int kolom);
    void Cel_verlaten(int rij, int kolom);
    bool Celtoets(QKeyEvent* ke);
    bool Celcontrole(int rij);
    void Afwijkingen_bewaren();
    void VergeetOnbeslist();

    std::vector<kk::vrachtbrieven::Vrachtbriefveld> velden;  // velden[k-1] is Tekst(k)
    std::vector<QLineEdit*> Tekst;                           // index 0 unused
    QFrame* raam1 = nullptr;
    QFrame* raam2 = nullptr;
    QLabel* Project = nullptr;
    QFrame* Koers = nullptr;
    std::array<QToolButton*, 4> Richting{};
    std::array<QToolButton*, 2> cmdNew{};
    QToolButton* cmdDelete = nullptr;
    QToolButton* cmdZoeken = nullptr;
    QToolButton* cmdPrint = nullptr;
    std::array<QToolButton*, 4> cmdGereed{};
    QFrame* Zoeken = nullptr;
    QLabel* lblZoeken = nullptr;
    QLineEdit* txtZoeken = nullptr;
    kk::Selectierooster* Grid = nullptr;
    QTableWidget* Grid2 = nullptr;
    QLabel* lblGewicht = nullptr;
    QPushButton* cmdAfwijking = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdDummy = nullptr;

    double huidigID = 0;
    // The stored waybill as it was loaded; a save or delete goes ahead only while it still stands so.
    kk::vrachtbrieven::Vrachtbriefstand stand;
    double projectID = 0;
    QString huidigNummer;
    int vrachtStatus = 0;
    bool nieuwRecord = false;
    // The saves of this waybill whose outcome stayed unknown, each looked for by the next save of
    // its kind before that one writes anything. They go when another waybill is begun or loaded.
    struct Onbeslist;
    std::unique_ptr<Onbeslist> onbeslist;
    int huidigVeld = 0;
    kk::Eerstetoets eerste;
    std::array<double, 3> Gewichten{};
    bool afwijkingsmodus = false;
    bool celBewerkbaar = false;
    bool celGetypt = false;
    QString celTekstOud;
    int celRij = -1, celKolom = -1;
    bool bezig = false;     // a load is filling the boxes
    bool sluitend = false;
    bool vullend = false;   // the deviations grid is being filled
};
