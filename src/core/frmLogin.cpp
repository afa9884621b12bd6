/*
 * A dialog for a manual database login: it collects server, user, password and database, tests
 * them on a connection of its own, and only then opens the shared Verbinding and keeps the names.
 * On the first show the fields are reset, and in test mode they are filled from the settings file.
 * An event filter tracks the focused field in Veld. Enter clicks the focused button or the hidden
 * cmdDummy, which moves the focus to the next field. OK checks the required fields before groot
 * connects, and the checkbox switches ServerModus and Limiet.
 */
#include "core/Database.h"
#include "core/frmLogin.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Installatie.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using kk::Twips::NaarPixels;
using kk::Twips::Plaats;

QString frmLogin::LokaalMelding()
{
    return QStringLiteral("De lokale modus (ACCESS) is op dit systeem niet beschikbaar: "
                          "het programma werkt alleen met de databaseserver.");
}

frmLogin::frmLogin(QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Handmatig inloggen"));
    // Sizes and places are given in twips and converted to pixels.
    setFixedSize(NaarPixels(4770), NaarPixels(2085));

    // The Cancel button comes first in the tab order, as it takes the first focus.
    cmdAnnuleren = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    cmdAnnuleren->setGeometry(Plaats(2520, 1680, 1035, 315));

    // namen[0] is a placeholder so that i matches the Tekst and Label indexes 1 to 4; each row
    // lies 360 twips below the previous one, so the database row starts at 240 + 3*360 = 1320.
    const char* namen[] = {"", "Server", "Gebruiker", "Wachtwoord", "Database"};
    for (int i = 1; i <= 4; ++i) {
        Label[i] = new QLabel(QString::fromLatin1(namen[i]), this);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        Label[i]->setGeometry(Plaats(120, 240 + (i - 1) * 360, 1815, 285));
        Tekst[i] = new QLineEdit(this);
        Tekst[i]->setObjectName(QStringLiteral("Tekst_%1").arg(i));
        Tekst[i]->setGeometry(Plaats(2040, 240 + (i - 1) * 360, 2535, 285));
        // The filter lets eventFilter record Veld on focus and pass typed keys to eerste.
        Tekst[i]->installEventFilter(this);
    }
    Tekst[3]->setEchoMode(QLineEdit::Password);

    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(Plaats(2040, 1680, 255, 255));
    lblAccess = new QLabel(QStringLiteral("MS Access"), this);
    lblAccess->setObjectName(QStringLiteral("lblAccess"));
    lblAccess->setGeometry(Plaats(120, 1700, 1815, 285));

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Plaats(3600, 1680, 975, 315));
    cmdDummy = new QPushButton(QStringLiteral("dummy"), this);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    // A y of -1000 puts cmdDummy outside the dialog, and NoFocus keeps it out of the tab order; it
    // is only clicked from keyPressEvent.
    cmdDummy->setGeometry(Plaats(120, -1000, 975, 315));
    cmdDummy->setFocusPolicy(Qt::NoFocus);
    // With autoDefault off, no button becomes the default when it takes the focus, so
    // keyPressEvent alone decides what Enter does.
    for (QPushButton* k : {cmdAnnuleren, cmdOK, cmdDummy}) k->setAutoDefault(false);

    connect(cmdAnnuleren, &QPushButton::clicked, this, &frmLogin::cmdAnnuleren_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdDummy, &QPushButton::clicked, this, &frmLogin::cmdDummy_Click);
    connect(Check1, &QCheckBox::clicked, this, &frmLogin::Check1_Click);

    Bevestigd = false;
    Instellingen = modAlgemeen::Instellingenbestand();
    if (QScreen* scherm = QGuiApplication::primaryScreen()) {
        QRect vlak = scherm->geometry();
        // Centres the dialog on the primary screen; without one it stays where Qt put it.
        move(vlak.x() + (vlak.width() - width()) / 2, vlak.y() + (vlak.height() - height()) / 2);
    }
    // Reflects the current mode: the box is ticked when server mode is off.
    Check1->setChecked(!modKnikkaarten::ServerModus);
}

void frmLogin::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // getoond limits the reset to the first show, so a later show keeps what was typed.
    if (getoond) return;
    getoond = true;
    cmdAnnuleren->setFocus();
    cmdAnnuleren_Click();
}

void frmLogin::Check1_Click()
{
    // Ticked asks for the local desktop database, which has no single-row suffix.
    modKnikkaarten::ServerModus = !Check1->isChecked();
    modKnikkaarten::Limiet = modKnikkaarten::ServerModus ? QStringLiteral(" limit 1 ") : QString();
}

QStringList frmLogin::Aanmeldregels(const QString& server, const QString& gebruiker, const QString& database)
{
    // The password's line stays empty: the password is never written anywhere.
    return {server, gebruiker, QString(), database};
}

void frmLogin::cmdAnnuleren_Click()
{
    for (int i = 1; i <= 4; ++i) Tekst[i]->clear();
    QFile f(Instellingen);
    // Line i fills Tekst[i], so the password field gets the empty line written by Aanmeldregels.
    // The focus then goes to the database field.
    if (modAlgemeen::Testmodus() && f.exists()) {
        // A shorter file fills the fields it has lines for.
        if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QStringList regels = QString::fromUtf8(f.readAll()).split('\n');
            for (int i = 1; i <= 4 && i <= regels.size(); ++i) {
                QString regel = regels[i - 1];
                // Strips the CR of the CRLF endings that groot writes.
                if (regel.endsWith('\r')) regel.chop(1);
                Tekst[i]->setText(regel);
            }
        }
        Tekst[4]->setFocus();
    } else {
        Tekst[1]->setFocus();
    }
}

void frmLogin::cmdDummy_Click()
{
    // Veld 4 (database) hands the focus to OK; otherwise the next field takes it, so user (2)
    // moves to password (3).
    if (Veld >= 4) cmdOK->setFocus();
    else Tekst[Veld + 1]->setFocus();
}

void frmLogin::cmdOK_Click()
{
    // Only server and database are required, after trimming; user and password may be empty.
    if (Tekst[1]->text().trimmed().isEmpty()) {
        kk::MsgBox(QStringLiteral("Er is geen servernaam of ipnummer ingegeven"));
        Tekst[1]->setFocus();
        return;
    }
    if (Tekst[4]->text().trimmed().isEmpty()) {
        kk::MsgBox(QStringLiteral("Er is geen database ingegeven"));
        Tekst[4]->setFocus();
        return;
    }
    groot();
}

bool frmLogin::groot()
{
    using namespace modKnikkaarten;
    // A ticked box always stops the login here with LokaalMelding.
    if (Check1->isChecked()) {
        kk::MsgBox(LokaalMelding(), kk::Knoppen::OK, kk::Pictogram::Waarschuwing);
        Tekst[4]->setFocus();
        return false;
    }
    const QString server = Tekst[1]->text().trimmed();
    const QString gebruiker = Tekst[2]->text();
    const QString database = Tekst[4]->text().trimmed();
    // Without a typed user the installation's own account connects.
    kk::Installatie inst = kk::Installatie::Lees();
    // An empty user takes both login and password from the installation, and the typed password is
    // then ignored.
    const bool eigen = !gebruiker.isEmpty();
    const QString tekst = Verbindingstekst(eigen ? gebruiker : inst.login, eigen ? Tekst[3]->text() : inst.wachtwoord,
                                           inst.driver, server, database, inst.poort, inst.socket);
    // Tried on a connection of its own first, so that a failed attempt leaves the open one alone.
    bool gelukt = false;
    // An empty connection text counts as a failed attempt.
    if (!tekst.isEmpty()) {
        try {
            // proef lives only inside this try block, so the test connection ends with it.
            kk::DbVerbinding proef;
            proef.Open(tekst);
            gelukt = true;
        } catch (const kk::DbFout&) {
        }
    }
    if (gelukt) {
        try {
            Verbinding.Open(tekst, {Sessiemodus()});
        } catch (const kk::DbFout&) {
            // A failure here closes Verbinding, so it is not left in a half-opened state.
            Verbinding.Close();
            gelukt = false;
        }
    }
    if (!gelukt) {
        kk::MsgBox(QStringLiteral("Verbinding kan niet worden gemaakt"));
        Tekst[4]->setFocus();
        return false;
    }
    // The password is cleared as soon as the connection succeeds.
    Tekst[3]->clear();
    Gebruikersnaam = gebruiker;
    Servernaam = server;
    Databasenaam = database;
    Aanhaling = QStringLiteral("\"");
    if (modAlgemeen::Testmodus()) {
        // A failed write costs only the remembered names.
        QFile f(Instellingen);
        // Truncate replaces the old content. The lines end in CRLF, which cmdAnnuleren_Click
        // strips when it reads them back.
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write((Aanmeldregels(server, gebruiker, database).join(QStringLiteral("\r\n")) + "\r\n").toUtf8());
    }
    Bevestigd = true;
    accept();
    return true;
}

bool frmLogin::eventFilter(QObject* object, QEvent* e)
{
    for (int i = 1; i <= 4; ++i) {
        if (object != Tekst[i]) continue;
        if (e->type() == QEvent::FocusIn) {
            // Veld is what cmdDummy_Click uses to choose the next field.
            Veld = i;
            eerste.Binnen();
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            // Only printable keys and Backspace count as typing; Tab, arrows and other keys
            // without printable text do not.
            bool teken = !t.isEmpty() && (t.at(0).isPrint() || k->key() == Qt::Key_Backspace);
            // The first key replaces what the field held; a selection it replaces itself.
            if (teken) eerste.Typt(Tekst[i], !Tekst[i]->hasSelectedText());
        }
        break;
    }
    // Events are always passed on and never swallowed here.
    return QDialog::eventFilter(object, e);
}

void frmLogin::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A button with the focus takes Enter itself; elsewhere Enter moves on.
        if (auto* knop = qobject_cast<QPushButton*>(focusWidget())) knop->click();
        else cmdDummy->click();
        return;
    case Qt::Key_Escape:
        // Escape does not close the dialog: the event stops here, before QDialog would reject, and
        // Cancel only resets the fields.
        cmdAnnuleren->click();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}
