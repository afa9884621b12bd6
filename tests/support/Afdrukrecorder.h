#pragma once
// A print surface that records what a print draws, for tests to read: texts with their
// position and font, lines, boxes, circles, pictures, new pages and the end of each job.
// While it lives it is the program's printer (modAlgemeen::Printer()).

#include "core/Afdrukvlak.h"

#include <QList>
#include <QRectF>
#include <QSize>

namespace kk {

class Afdrukrecorder : public Afdrukvlak {
public:
    enum class Soort { Tekst, Lijn, Vak, Cirkel, Plaatje, NieuwePagina, Einde };

    struct Element {
        Soort soort;
        int pagina = 1;          // page of the job it was drawn on
        double x = 0, y = 0;     // texts: top left corner; circles: centre; pictures: top left
        double x2 = 0, y2 = 0;   // lines and boxes: the other end; pictures: bottom right
        double straal = 0;
        QString tekst;
        Lettertype letter;       // the font in force
        int lijndikte = 1;
        bool vullen = false;
        QSize plaatjesmaat;      // pictures: their size in pixels
        // The printer and job settings at that moment.
        QString apparaat;
        int kopieen = 1;
        bool staand = true;
        int paginas = 0;         // Einde: pages the job sent (0 when it drew nothing)
    };

    // With standaard: the surface starts as the printer of that device name.
    explicit Afdrukrecorder(const QString& standaard = QString(), bool alsPrinter = true);
    ~Afdrukrecorder() override;

    void Tekst(const QString& tekst) override;
    void Lijn(double x1, double y1, double x2, double y2) override;
    void Vak(double x1, double y1, double x2, double y2) override;
    void Cirkel(double x, double y, double straal, double beginhoek = 0, double eindhoek = 0,
                double aspect = 1) override;
    void Plaatje(const QImage& plaatje, double x, double y, double breedte, double hoogte) override;
    void NieuwePagina() override;
    void Einde() override;

    // A fixed-pitch measure: at size s a character is s * 12 twips wide and s * 20 high; with
    // echteMaat the measure of the font itself, as the printer surface measures.
    double TekstBreedte(const QString& tekst) const override;
    double TekstHoogte(const QString& tekst) const override;
    // An A4 sheet in portrait (11906 x 16838) with 11000 x 16000 printable; landscape turns them.
    double Breedte() const override;
    double Hoogte() const override;
    double PaginaBreedte() const override;
    double PaginaHoogte() const override;

    QList<Element> elementen;
    bool echteMaat = false;

    // The room a text takes on paper: from its first to its last printed character (blanks
    // print nothing), as high as the font's ascent and descent, measured in the recorded font
    // as the printer draws it (top left at the print position), in twips. Empty for a text of
    // blanks only.
    static QRectF Kader(const Element& tekst);
    // Every place where a text's room is crossed by a line, a box's side, a circle or another
    // text's room, in the same job and on the same page, one description each. Touching at an
    // edge is no crossing. Two texts on one line (their rooms sharing half the lower one's
    // height) with less than a blank of the left one's font between their rooms are named as
    // touching too, unless they are one text printed in pieces: the second starts exactly where
    // the first one's advance ends, or both are single characters of one font at a pitch of
    // less than a character and a blank.
    QStringList Kruisingen() const;

    QList<Element> Van(Soort soort) const;
    QList<Element> Teksten() const { return Van(Soort::Tekst); }
    QList<Element> Lijnen() const { return Van(Soort::Lijn); }
    QList<Element> Vakken() const { return Van(Soort::Vak); }
    // Every text as "x,y:text", in drawing order, for comparing a whole print at once.
    QStringList Tekstregels() const;
    // The first text with exactly this content; nullptr when there is none.
    const Element* ZoekTekst(const QString& tekst) const;
    int Opdrachten() const { return int(Van(Soort::Einde).size()); }
    void Wis() { elementen.clear(); getekend = false; pagina = 1; }

private:
    Element Nieuw(Soort soort) const;
    void Voeg(Element e);
    bool getekend = false;  // something drawn in the running job
    bool alsPrinter;
    qsizetype opgenomen = 0;  // elements already written to the comparison file
};

} // namespace kk
