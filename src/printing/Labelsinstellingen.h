#pragma once
// The label settings of one installation, in "Labels.ini" beside the program (another file
// when $KNIKKAARTEN_LABELS names one), edited with any text editor:
//
//   [Labels]
//   CompacteLabels=V863            ; company-number prefixes that get the compact label
//   Tekeningnummer=V8635           ; company numbers whose labels show the drawing number
//   [Poorten]
//   Labelprinter=CPW2:             ; the port a printer (by device name) is connected to
//
// A key that is missing keeps its default; a key left empty holds no company. Commas separate
// the entries of a list, quotes group text that holds a comma or a semicolon, a semicolon
// outside quotes begins a comment; a quote left open ends at the end of its line.

#include "printing/Labelsberekening.h"

#include <QString>

namespace kk::labels {

QString Instellingenbestand();
Labelvarianten LeesVarianten(const QString& bestand = Instellingenbestand());
// The port of the printer with this device name; empty when none is set.
QString Printerpoort(const QString& apparaat, const QString& bestand = Instellingenbestand());

} // namespace kk::labels
