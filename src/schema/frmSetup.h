#pragma once
// The window of the installation mode: table creation, the texts of TALEN, the parameters and
// the company details. A window of its own; closing it ends the program.

#include "core/Tekens.h"
#include "schema/Parameters.h"
#include "schema/Teksten.h"

#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>

class MDIKnikkaarten;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QTabWidget;

class frmSetup : public QWidget {
    Q_OBJECT
public:
    // hoofd: the hidden main window that holds the connection; closed with this window.
    explicit frmSetup(MDIKnikkaarten* hoofd = nullptr, QWidget* ouder = nullptr);
    ~frmSetup() override;

    // Start-up of the installation mode: loads the main window without showing it, then shows
    // this window. True when the mode ran (also when the connection failed and the program
    // is ending).
    static bool Openen();

    // Status bar panels 1 to 5.
    QLabel* Paneel(int nr) const { return panelen[nr - 1]; }

    // ---- Tabellen ---------------------------------------------------------------------------
    // Moves the selected name (alles: every name) from list van to the other list.
    void Verplaats(int van, bool alles);
    // A drag that began on list bron dropped on list doel.
    void Neerzetten(int bron, int doel);
    // Creates every table named in Lijst(1).
    void Toewijzen();

    // ---- Teksten ----------------------------------------------------------------------------
    void Navigeren(int richting);
    void NieuweTekst();
    void BewaarTekst();
    void Uitlezen();
    void Inlezen();
    void NieuwMarkeren() { NieuwRecord = true; }
    void VerwijderRecord();
    void Bladeren(int richting);

    // ---- Parameters -------------------------------------------------------------------------
    void LaadParameters();
    void BewaarParameters();

    // The Enter key.
    void EnterToets();

    QTabWidget* SSTab1;
    QStatusBar* StatusBar1;
    QPushButton* cmdDummy;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* lblImport;
    std::array<QListWidget*, 2> Lijst;
    std::map<int, QPushButton*> cmdAktie;  // 0 ">", 1 "<", 10 ">>", 11 "<<"
    QPushButton* cmdKonversie;
    QPushButton* cmdToewijzen;

    std::map<int, QLabel*> TekstLabel;     // Label5 to Label8 by the index of their box
    std::map<int, QLineEdit*> Tekst;       // 11 key, 12 Dutch, 13 English, 14 German
    QFrame* tekstframe;
    std::array<QPushButton*, 4> cmdRichting;
    QPushButton* cmdNieuwT;
    QPushButton* cmdZoeken;
    QFrame* zoekFrame;
    QLabel* Label9;
    QLineEdit* Zoektekst;
    std::array<QPushButton*, 2> cmdLezen;
    QPushButton* cmdTekst;

    std::array<QLineEdit*, 14> P1;
    std::array<QLineEdit*, 2> P2{};  // index 1 only
    std::array<QLabel*, 15> Label11;
    std::array<QLineEdit*, 1> PS;
    std::array<QLineEdit*, 6> Firmaveld;
    std::array<QLabel*, 6> FirmaLabel;
    QPushButton* cmdParameters;

    // Form state.
    int HuidigVeld = 0;
    QString HuidigeTabel;
    QString Sleutelkolom;
    int AantalVelden = 0;
    QString HuidigeSleutel;
    double HuidigID = 0;
    bool NieuwRecord = false;
    kk::Eerstetoets eerste;

    static constexpr int Tabellen = 0, Teksten = 1, Parameters = 2;

    // The upgrade of a version-0.4.9 database and the import of an export file of that time; the
    // button and the label offer them only when they are there. Each shows its progress through
    // the function it is given; the upgrade gives the database's new version when it went through
    // whole, the import whether it did.
    using Voortgang = std::function<void(const QString&)>;
    static inline std::function<std::optional<QString>(const Voortgang&)> Upgrade049;
    static inline std::function<bool(const Voortgang&)> Import;
    // Runs the import with its progress in the first status panel; the label goes once it worked.
    void Importeren();
    // HuidigVeld of the company box i.
    static constexpr int Firmaveldwaarde(int i) { return 20 + i; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* BouwTabellen();
    QWidget* BouwTeksten();
    QWidget* BouwParameters();
    void TabGewisseld(int tab);
    void ToonTekst(const std::optional<modTeksten::Tekstrij>& rij);
    void ToonAantal();
    void Zoeken();
    void SleutelOpzoeken();

    // Runs the upgrade with its progress in the first status panel.
    void Upgraden();
    // Shows a step of an upgrade or an import in the first status panel at once.
    void ToonVoortgang(const QString& tekst);

    MDIKnikkaarten* hoofd;
    std::array<QLabel*, 5> panelen;
    QString Databaseversie;
    // Saves whose outcome the server could not tell yet: the next save of the same looks first.
    // The text's is dropped when another text is shown or a new one begun, the import's when
    // another file is read, the parameters' when the tab is loaded anew.
    std::optional<kk::Openstaand<modTeksten::Tekstuitkomst>> tekstOnbeslist;
    std::optional<kk::Openstaand<modTeksten::Ingelezen>> inleesOnbeslist;
    std::optional<kk::Openstaand<modParameters::Instellingen>> instellingenOnbeslist;
};
