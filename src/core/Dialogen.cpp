/*
 * Shows the program's message, text-input and file dialogs through Qt, each parented to the active
 * window. Callers reach a file-static real instance unless ZetDialogen has set a replacement.
 * Bericht turns Knoppen and Pictogram into QMessageBox buttons and icons, then turns the pressed
 * button back into an Antwoord number.
 */
#include "core/Dialogen.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace kk {

namespace {
Dialogen echte;
Dialogen* huidige = nullptr;

// activeWindow returns nullptr when no window of the program is active, and the dialog then opens
// as a top-level window.
QWidget* Ouder() { return QApplication::activeWindow(); }
}

// Only the pointer is kept, so a replacement must outlive every call made while it is set.
Dialogen& HuidigeDialogen() { return huidige ? *huidige : echte; }
void ZetDialogen(Dialogen* d) { huidige = d; }

QString Programmatitel() { return QStringLiteral("Knikkaarten"); }

int Dialogen::Bericht(const QString& tekst, Knoppen knoppen, Pictogram pictogram, const QString& titel)
{
    QMessageBox box(Ouder());
    box.setWindowTitle(titel);
    box.setText(tekst);
    switch (pictogram) {
    case Pictogram::Informatie: box.setIcon(QMessageBox::Information); break;
    case Pictogram::Vraag: box.setIcon(QMessageBox::Question); break;
    case Pictogram::Waarschuwing: box.setIcon(QMessageBox::Warning); break;
    case Pictogram::Fout: box.setIcon(QMessageBox::Critical); break;
    case Pictogram::Geen: break;
    }
    switch (knoppen) {
    case Knoppen::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case Knoppen::OKAnnuleren: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Knoppen::JaNee: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Knoppen::JaNeeAnnuleren:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // exec returns the pressed standard button, so with JaNeeAnnuleren a press on No gives vbNee
    // (7); Ok and any other result fall to vbOK.
    switch (box.exec()) {
    case QMessageBox::Yes: return vbJa;
    case QMessageBox::No: return vbNee;
    case QMessageBox::Cancel: return vbAnnuleren;
    default: return vbOK;
    }
}

std::optional<QString> Dialogen::Invoer(const QString& vraag, const QString& titel, const QString& standaard)
{
    bool ok = false;
    QString t = QInputDialog::getText(Ouder(), titel, vraag, QLineEdit::Normal, standaard, &ok);
    // An accepted empty text is returned as an empty string, which keeps it apart from a cancel.
    if (!ok) return std::nullopt;
    return t;
}

QString Dialogen::BestandOpslaan(const QString& titel, const QString& naam, const QString& filter)
{
    return QFileDialog::getSaveFileName(Ouder(), titel, naam, filter);
}

QString Dialogen::BestandOpenen(const QString& titel, const QString& map, const QString& filter)
{
    return QFileDialog::getOpenFileName(Ouder(), titel, map, filter);
}

} // namespace kk
