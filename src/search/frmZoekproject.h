#pragma once
// Finds projects by a part of the text of one of their main columns.

#include "core/Kindvenster.h"
#include "search/Zoeken.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QListWidget;

class frmZoekproject : public kk::Kindvenster {
    Q_OBJECT
public:
    explicit frmZoekproject(QWidget* ouder = nullptr);

    void KiesVeld(int index);
    void Zoek();
    int Keuze() const { return keuze; }

protected:
    void Geladen() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Kopje();

    QComboBox* cmbVeld;
    QLineEdit* Text1;
    QListWidget* List1;
    int keuze = 0;
    bool geladen = false;
};
