#pragma once
// The range dialogs of the projects list and the schedule list: a from- and a to-project
// number, completed as numbers are, handed to the list window they open.

#include "core/Kindvenster.h"

#include <QString>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kk::stamtabellen {

class Bereikvenster : public kk::Kindvenster {
    Q_OBJECT
public:
    QLineEdit* Veld(int k) const { return Tekst.at(k); }
    void Annuleren();
    void OK();

protected:
    // lijstvenster: the form name of the list window that OK opens.
    Bereikvenster(const QString& naam, const QString& titel, const QString& lijstvenster, bool onderdelen,
                  QWidget* ouder);
    // The range text the list window reads.
    virtual QString Bereik(const QString& van, const QString& tm) const = 0;
    // What "Annuleren" puts in field k (1 from, 2 to), and a field's text completed when left.
    virtual QString Beginwaarde(int k) const;
    virtual QString Aanvullen(int k, const QString& tekst) const;

    void Geladen() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    std::vector<QLineEdit*> Tekst;  // 1 to 4; 3 and 4 are the part fields, always hidden
    std::vector<QLabel*> Label;
    QPushButton* cmdCancel;
    QPushButton* cmdOK;
    QPushButton* cmdDummy;

private:
    void Verlaten(int k);

    QString lijstvenster;
    bool getypt = false;
};

} // namespace kk::stamtabellen

class frmProjectenlijst : public kk::stamtabellen::Bereikvenster {
    Q_OBJECT
public:
    explicit frmProjectenlijst(QWidget* ouder = nullptr);

protected:
    QString Bereik(const QString& van, const QString& tm) const override;
};

class frmKnikkaartenlijst : public kk::stamtabellen::Bereikvenster {
    Q_OBJECT
public:
    explicit frmKnikkaartenlijst(QWidget* ouder = nullptr);

protected:
    QString Bereik(const QString& van, const QString& tm) const override;
};
