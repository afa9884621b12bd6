#include "core/Lijstbereikvenster.h"

#include "core/Globalen.h"
#include "core/Kindvenster.h"
#include "core/MDIKnikkaarten.h"
#include "core/Opmaak.h"
#include "core/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using kk::Twips::NaarPixels;
using namespace modKnikkaarten;

namespace kk {

namespace {
constexpr int Knoppenboven = 1200;
constexpr int Breedte = 4620;
}

Lijstbereikvenster::Lijstbereikvenster(const QString& naam, const QString& titel, bool onderdelen, QWidget* ouder)
    : Bereikvenster(naam, titel, ouder)
{
    const char* labels[] = {"", "Van project", "T/m project", "Van onderdeel", "T/m onderdeel"};
    const int aantal = onderdelen ? 4 : 2;
    Tekst.assign(aantal + 1, nullptr);
    Label.assign(aantal + 1, nullptr);
    for (int k = 1; k <= aantal; ++k) {
        int y = 120 + (k - 1) * 360;
        Label[k] = new QLabel(QString::fromLatin1(labels[k]), this);
        Label[k]->setObjectName(QStringLiteral("Label_%1").arg(k));
        Label[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label[k]->setGeometry(NaarPixels(120), NaarPixels(y), NaarPixels(1695), NaarPixels(285));
        Tekst[k] = new QLineEdit(this);
        Tekst[k]->setObjectName(QStringLiteral("Tekst_%1").arg(k));
        Tekst[k]->setGeometry(NaarPixels(1920), NaarPixels(y), NaarPixels(1215), NaarPixels(285));
        // The part fields belong to the design only: the range is one of projects.
        if (k > 2) {
            Label[k]->hide();
            Tekst[k]->hide();
            Tekst[k]->setFocusPolicy(Qt::NoFocus);
        }
    }
    cmdCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdDummy = new QPushButton(QStringLiteral("&dummy"), this);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    cmdDummy->setFocusPolicy(Qt::NoFocus);
    cmdDummy->hide();
    // Only the range fields take keys: the part fields are no boxes of the dialog.
    const std::vector<QLineEdit*> velden{nullptr, Tekst[1], Tekst[2]};
    ZetVakken(velden, cmdCancel, {1, 2}, Toetsen::Lijst, false);
    connect(cmdCancel, &QPushButton::clicked, this, &Lijstbereikvenster::Annuleren);
    connect(cmdOK, &QPushButton::clicked, this, &Lijstbereikvenster::OK);
    cmdCancel->setGeometry(NaarPixels(1920), NaarPixels(Knoppenboven), NaarPixels(975), NaarPixels(345));
    cmdOK->setGeometry(NaarPixels(1920 + 1035), NaarPixels(Knoppenboven), NaarPixels(975), NaarPixels(345));
    setTabOrder(cmdCancel, Tekst[1]);
    setTabOrder(Tekst[1], Tekst[2]);
    setTabOrder(Tekst[2], cmdOK);
    setFixedSize(NaarPixels(Breedte - 90), NaarPixels(Knoppenboven + 900 - 345));
}

void Lijstbereikvenster::Geladen()
{
    VasteRand(this);
    Annuleren();
}

void Lijstbereikvenster::Annuleren()
{
    Tekst[1]->setText(Beginwaarde(1));
    Tekst[2]->setText(Beginwaarde(2));
    NaarVak(1);
}

QString Lijstbereikvenster::Beginwaarde(int k) const
{
    const int breedte = std::max(0, Parameter::Projectnummerbreedte() - 1);
    return QString(breedte, k == 1 ? '0' : '9');
}

QString Lijstbereikvenster::Aanvullen(int, const QString& tekst) const { return NormaliseerNummer(tekst, Parameter::Projectnummerbreedte()); }

bool Lijstbereikvenster::IsNummervorm(const QString& tekst) const
{
    // The completion takes a first character above "@" and the one after it as the letters in
    // front, and a last one from "A" on as the letter behind: blanks before letters, or after
    // the letter behind, and anything but digits between, would make another number of it.
    static const QRegularExpression vorm(QStringLiteral("^(?:[A-Za-z]{2}[0-9]+|\\s*[0-9]+)(?:[A-Za-z]|\\s*)$|^\\s*$"));
    if (!vorm.match(tekst).hasMatch()) return false;
    // The completion fills up with zeros, and cuts a number of more digits than it holds.
    auto cijfers = [](const QString& t) {
        QString c;
        for (QChar teken : t)
            if (teken >= u'0' && teken <= u'9' && (!c.isEmpty() || teken != u'0')) c += teken;
        return c;
    };
    return cijfers(Aanvullen(1, tekst)) == cijfers(tekst);
}

bool Lijstbereikvenster::IsGetal(int k, const QString& tekst) const
{
    if (k != 1 && k != 2) return true;
    if (!IsNummervorm(tekst)) return false;
    const QString nummer = Aanvullen(k, tekst);
    const Lijstbereik bereik = Bereik(nummer, nummer);
    return bereik.van.trimmed() == nummer.trimmed();
}

void Lijstbereikvenster::Verlaten(int k)
{
    Tekst[k]->setText(Aanvullen(k, Tekst[k]->text()));
}

void Lijstbereikvenster::Uitvoeren()
{
    QWidget* lijst = MaakLijst(Bereik(Tekst[1]->text(), Tekst[2]->text()));
    if (auto* hoofd = MDIKnikkaarten::Instantie()) hoofd->ToonKind(lijst);
    else lijst->show();
    // Through the frame: inside the main window the frame would stay behind empty.
    Kader(this)->close();
}

} // namespace kk
