#pragma once
// "Onderhoud staafsymbolen": the catalogue of bar shapes, drawn segment by segment.

#include "core/Kindvenster.h"
#include "core/Opslag.h"
#include "shapes/Staafmodel.h"

#include <QMap>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class Staafcanvas;

class frmStaaf : public kk::Kindvenster {
    Q_OBJECT
public:
    explicit frmStaaf(QWidget* ouder = nullptr);

    // Tool row.
    QLabel* lblFiguur;
    QLineEdit* txtFiguur;
    QPushButton* cmdNew;
    QPushButton* cmdOpslaan;
    QPushButton* cmdZoeken;
    QMap<int, QPushButton*> Richting;  // 0 first, 1 previous, 2 next, 3 last
    QPushButton* cmdVerwijderen;
    QFrame* Zoeken;
    QLabel* lblZoeken;
    QLineEdit* txtZoeken;

    // Drawing.
    Staafcanvas* Frame1;
    QGroupBox* Frame3;
    QMap<int, QRadioButton*> oAantal;  // 1-10
    QMap<int, QCheckBox*> cHulp;       // 1-10 auxiliary dimensions, 11-20 circle
    QMap<int, QLineEdit*> Tekst;       // 51-60 angle texts
    QScrollBar* VScroll1;
    QGroupBox* Frame4;
    QMap<int, QRadioButton*> oRichting;  // 1-8
    QLineEdit* Text1;

    // Maintenance: a tool panel hidden at load, the frame below the visible area with the
    // segment list, and the coordinate boxes, of which only the hidden element 0 exists.
    QFrame* Gereedschap;
    QPushButton* cmdPrint;
    QPushButton* cmdVeilig;
    QPushButton* cmdTerug;
    QFrame* frmCheckit;
    QPushButton* cmdCheckit;
    QListWidget* Lijst;
    QMap<int, QLineEdit*> txtPositie;

    kk::vormen::Staafmodel& Model() { return model; }
    double GetoondID() const { return getoondID; }
    QString HuidigNummer() const { return huidig; }

    // The form's procedures.
    void Aanvang();
    void Vervolg();
    void Richting_Click(int richting);
    void cmdOpslaan_Click();
    void cmdVerwijderen_Click();
    void cmdZoeken_Click();
    void cmdNew_Click();

    void cmdPrint_Click();    // converts rows of the older layout
    void cmdVeilig_Click();   // saves the catalogue to STAAF.TXT
    void cmdTerug_Click();    // restores it from STAAF.TXT
    void cmdCheckit_Click();  // lists the segment records of the current shape
    void lblFiguur_MouseDown(int knop);
    void PlaatsVerloop(int positie);
    void txtPositie_LostFocus(int index);

protected:
    void Geladen() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void LeegToestand();
    void Toon();  // brings the side panel and the canvas in line with the drawing
    void ZoekenEnter();
    void VerlaatFiguur();  // the number box as leaving it makes it

    kk::vormen::Staafmodel model;
    double getoondID = 0;
    QString huidig, vorig;
    kk::Vormfiguur figuur;
    bool figuurGewapend = false;
    QMap<QLineEdit*, bool> hoekGewapend;
    QMap<QLineEdit*, bool> positieGewapend;
    // Swapping the labels whose outcome a break left unknown: swapped again blindly, they would
    // turn back.
    std::optional<kk::Openstaand<int>> labelsOnbeslist;
};
