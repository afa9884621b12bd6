#pragma once
// frmTotaalstaat, "Staten printen", is one of two totals-list screens: the older totals list over a range of parts and a typed selection of
// schedule numbers ("1,3-5"), in Dutch. No command of the program opens it.

#include "core/Bereikvenster.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

struct Oudestaatcontext {
    QString wat;
    QString projekt;  // the project's ID
};

class frmTotaalstaat : public kk::Bereikvenster {
    Q_OBJECT
public:
    explicit frmTotaalstaat(const Oudestaatcontext& context = {}, QWidget* ouder = nullptr);

    QLabel* Wat;
    QLabel* lblKnikkaarten;
    std::array<QLineEdit*, 4> Tekst{};  // 1 from part, 2 to part, 3 the schedule selection
    std::array<QRadioButton*, 2> Optie{};
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdDummy;

    void cmdCancel_Click();
    void cmdOK_Click();
    void cmdDummy_Click();  // the Enter key
    void Printen();
    void Annuleren() override { cmdCancel_Click(); }

protected:
    void Geladen() override;
    void Verlaten(int index) override;
    bool Aanvaard(int index, const QString& tekst) override;
    void Uitvoeren() override;

private:
    Oudestaatcontext context;
};
