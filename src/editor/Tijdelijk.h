#pragma once
// TEMPORARY: stand-ins for the shared formatting and translation routines until they are on
// main. Removed when main brings src/core/Opmaak.h and src/core/Vertaal.h.

#include <QString>

namespace modKnikkaarten {
qint16 AantalWaarde(const QString& tekst);
QString WisselDecimaalteken(const QString& tekst);
QString NormaliseerNummer(const QString& tekst, qint16 breedte);
QString DeelDoorEenheid(const QString& tekst);
QString Getal5(const QString& tekst);
QString HoekTekst(const QString& tekst);
QString VerloopTekst(const QString& opmerking, qint16 naarDuits);
}

namespace modAlgemeen {
double Afronden(double x, qint16 n);
QString AlleenCijfers(const QString& tekst);
QString Opmaken(const QString& tekst, const QString& masker);
QString DraaiDatum(const QString& datum);
QString ControleerDatum(const QString& tekst, bool leegToegestaan);
}
