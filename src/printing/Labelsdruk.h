#pragma once
// One run of the bundle labels: one label for every post of the schedules of a part in a number
// range, placed on sheets of three or eight, as one job on the printer of role "Labels". The
// dialog frmLabels collects what it needs.

#include "core/Posttabel.h"
#include "core/Paginaloop.h"
#include "printing/Labelsberekening.h"

#include <QString>

namespace kk::labels {

struct Labelgegevens {
    qint64 onderdeelID = 0;
    Posttabel post;  // the project's post table
    QString prnaam, odnaam;
    QString van = QStringLiteral("0001"), tm = QStringLiteral("9999");
    Formaat formaat = Formaat::TweeXVier;
    QString machine;  // "A" or "M": only the posts of that bending machine; empty: all
    bool duits = false;
    bool compact = false;
    bool tekeningnummer = false;
    QString poort;  // the port of the printer current before the job
};

class Labelsdruk {
public:
    explicit Labelsdruk(const Labelgegevens& gegevens) : g(gegevens) {}

    // Prints the labels. No job begins before the first label; without any label nothing is
    // printed. A failed statement is reported and ends the run; the labels so far still go out.
    void Printen();

    int Labels() const { return aantal; }  // labels printed by the run

private:
    void Label(const Labelkop& kop, const Labelpost& post);
    void Figuur(int x0, int y0, const QString& soort, const Labelpost& post);

    Labelgegevens g;
    kk::Paginaloop bladen;
    int aantal = 0;
    int eenheid = 1;
};

} // namespace kk::labels
