#pragma once
// The bench's answers to the program's dialogs: Yes to every question, the offered default to
// every input box, and every message kept, so that the table can show what the program said.

#include "core/Dialogen.h"

#include <QStringList>
#include <algorithm>

namespace bank {

class Antwoorden : public kk::Dialogen {
public:
    Antwoorden() { kk::ZetDialogen(this); }
    ~Antwoorden() override { kk::ZetDialogen(nullptr); }

    int Bericht(const QString& tekst, kk::Knoppen knoppen, kk::Pictogram, const QString&) override
    {
        berichten << tekst;
        return knoppen == kk::Knoppen::JaNee || knoppen == kk::Knoppen::JaNeeAnnuleren ? kk::vbJa : kk::vbOK;
    }
    std::optional<QString> Invoer(const QString& vraag, const QString&, const QString& standaard) override
    {
        berichten << vraag;
        return standaard;
    }
    QString BestandOpslaan(const QString&, const QString&, const QString&) override { return QString(); }
    QString BestandOpenen(const QString&, const QString&, const QString&) override { return QString(); }

    // The messages since the last call, those that begin as the action is known to speak left out.
    QStringList Nieuw(const QStringList& verwacht = {})
    {
        QStringList uit;
        for (const QString& b : berichten)
            if (std::none_of(verwacht.begin(), verwacht.end(), [&](const QString& v) { return b.startsWith(v); })) uit << b;
        berichten.clear();
        return uit;
    }

private:
    QStringList berichten;
};

} // namespace bank
