#pragma once
// The assignment of an installed printer to each printer role.

#include "core/Kindvenster.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

class frmPrinter : public kk::Kindvenster {
    Q_OBJECT
public:
    explicit frmPrinter(QWidget* ouder = nullptr);

    std::array<QLabel*, 5> Label{};
    std::array<QComboBox*, 5> cboPrinter{};
    QPushButton* cmdAnnuleren = nullptr;
    QPushButton* cmdOK = nullptr;

    // Fills the lists with the installed printers and selects each role's printer; the
    // dialog stays open.
    void cmdAnnuleren_Click();
    // Takes the chosen printers, stores them for the next start and closes the dialog.
    void cmdOK_Click();

protected:
    void Geladen() override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
