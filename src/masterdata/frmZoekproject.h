#pragma once
// Finds projects by a part of the text of one of their main columns.

#include "core/Kindvenster.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace kk::stamtabellen {

// The PROJECT column of each search choice, in the order of the drop-down list.
QString Zoekkolom(int index);
// The six captions of the search choices.
QStringList Zoekkeuzes();
// One line of the list: the first field in the project-number width plus 2, the second in 50,
// two blanks and, when shown, the third field as it is.
QString Zoekregel(const QString& eerste, const QString& tweede, const QString& derde, bool metDerde);
// The search statement; its one parameter is the LIKE pattern of Zoekpatroon.
QString Zoekopdracht(int index);
QString Zoekpatroon(const QString& tekst);

} // namespace kk::stamtabellen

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
