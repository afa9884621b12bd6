#pragma once
// Answers the program's dialogs in a test: records every message and gives scripted answers.

#include "core/Dialogen.h"

#include <QQueue>
#include <QStringList>

namespace kk {

class NepDialogen : public Dialogen {
public:
    NepDialogen() { ZetDialogen(this); }
    ~NepDialogen() override { ZetDialogen(nullptr); }

    int Bericht(const QString& tekst, Knoppen, Pictogram, const QString&) override
    {
        berichten << tekst;
        return antwoorden.isEmpty() ? vbOK : antwoorden.dequeue();
    }
    std::optional<QString> Invoer(const QString& vraag, const QString&, const QString& standaard) override
    {
        vragen << vraag;
        if (invoer.isEmpty()) return standaard;
        return invoer.dequeue();
    }
    QString BestandOpslaan(const QString&, const QString&, const QString&) override { return bestand; }
    QString BestandOpenen(const QString&, const QString&, const QString&) override { return bestand; }

    QStringList berichten;
    QStringList vragen;
    QQueue<int> antwoorden;                       // for Bericht; vbOK when empty
    QQueue<std::optional<QString>> invoer;        // for Invoer; the default when empty
    QString bestand;
};

// Shows a message box with the program's real dialogs, reads the texts of its buttons while it
// shows (mnemonic marks dropped, in the order Yes, No, OK, Cancel) and presses the first.
QStringList EchteBerichtknoppen(Knoppen knoppen);

} // namespace kk
