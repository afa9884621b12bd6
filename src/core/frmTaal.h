#pragma once
// The language dialog: the user picks the language of the screen texts, which is kept in
// "Taal.ini" in the program folder for the next start.

#include "core/Kindvenster.h"

#include <QStringList>
#include <array>

class QButtonGroup;
class QPushButton;
class QRadioButton;

class frmTaal : public kk::Kindvenster {
    Q_OBJECT
public:
    explicit frmTaal(QWidget* ouder = nullptr);

    std::array<QRadioButton*, 3> optTaal{};
    QPushButton* cmdOK;
    QPushButton* cmdAnnuleren;
    QPushButton* cmdDefault;

    // The language codes of optTaal(0) to optTaal(2).
    QStringList Taalcodes;

public slots:
    void cmdOK_Click();
    void cmdAnnuleren_Click();

protected:
    void Geladen() override;

private:
    QButtonGroup* groep;
};
