#pragma once
// Connecting to a database by hand: server, user, password and database typed in.
// The password only serves the connection: it is never shown, kept or written anywhere.

#include "core/Tekens.h"
#include <QDialog>
#include <QStringList>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* ouder = nullptr);

    // Tekst[1] server, [2] user, [3] password, [4] database; [0] is not used.
    std::array<QLineEdit*, 5> Tekst{};
    std::array<QLabel*, 5> Label{};
    QCheckBox* Check1;
    QLabel* lblAccess;
    QPushButton* cmdAnnuleren;
    QPushButton* cmdOK;
    QPushButton* cmdDummy;

    bool Bevestigd = false;  // true after a successful connection
    int Veld = 1;            // the field that has (or last had) the focus
    kk::Eerstetoets eerste;  // a key was typed in that field since it got the focus
    QString Instellingen;    // the program's own settings file

    static QString LokaalMelding();
    // The lines the settings file gets after a connection in test mode: server, user, an
    // empty line in the password's place, and database.
    static QStringList Aanmeldregels(const QString& server, const QString& gebruiker, const QString& database);

public slots:
    void cmdAnnuleren_Click();
    void cmdOK_Click();
    void cmdDummy_Click();
    void Check1_Click();
    // Connects with the typed values; true when connected.
    bool groot();

protected:
    bool eventFilter(QObject* object, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool getoond = false;
};
