#pragma once
// Every message box, input box, file dialog and printer choice of the program passes here,
// so that a test can answer it instead of a person.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace kk {

enum class Knoppen { OK, OKAnnuleren, JaNee, JaNeeAnnuleren };
enum class Pictogram { Geen, Informatie, Vraag, Waarschuwing, Fout };
// Each answer has a fixed number, so that callers may compare and pass them as numbers.
enum Antwoord { vbOK = 1, vbAnnuleren = 2, vbJa = 6, vbNee = 7 };

class Dialogen {
public:
    virtual ~Dialogen() = default;
    virtual int Bericht(const QString& tekst, Knoppen knoppen, Pictogram pictogram, const QString& titel);
    // nullopt when the user cancels.
    virtual std::optional<QString> Invoer(const QString& vraag, const QString& titel, const QString& standaard);
    // Empty when the user cancels.
    virtual QString BestandOpslaan(const QString& titel, const QString& naam, const QString& filter);
    virtual QString BestandOpenen(const QString& titel, const QString& map, const QString& filter);
};

Dialogen& HuidigeDialogen();
// Replaces the dialogs (tests); nullptr restores the real ones. Does not take ownership.
void ZetDialogen(Dialogen* d);

// The title every message box of the program carries.
QString Programmatitel();

inline int MsgBox(const QString& tekst, Knoppen knoppen = Knoppen::OK,
                  Pictogram pictogram = Pictogram::Geen, const QString& titel = QString())
{
    return HuidigeDialogen().Bericht(tekst, knoppen, pictogram, titel.isEmpty() ? Programmatitel() : titel);
}
inline std::optional<QString> InputBox(const QString& vraag, const QString& titel = QString(),
                                       const QString& standaard = QString())
{
    return HuidigeDialogen().Invoer(vraag, titel.isEmpty() ? Programmatitel() : titel, standaard);
}

} // namespace kk
