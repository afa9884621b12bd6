#pragma once
// "Printen symbolen": the range of the shape list and its print on the printer of "Lijsten".

#include "core/Kindvenster.h"
#include "core/Tekens.h"

#include <QMap>

class QLabel;
class QLineEdit;
class QPushButton;

class frmStaaflijst : public kk::Kindvenster {
    Q_OBJECT
public:
    explicit frmStaaflijst(QWidget* ouder = nullptr);

    QLabel* lblVan;
    QLabel* lblTot;
    QMap<int, QLineEdit*> Tekst;  // 1 from, 2 through
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdDummy;

    void cmdOK_Click();
    void cmdCancel_Click();
    void Printen();

protected:
    void Geladen() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int huidigVeld = 1;
    kk::Eerstetoets eerste;
};
