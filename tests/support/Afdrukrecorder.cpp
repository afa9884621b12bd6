#include "Afdrukrecorder.h"

#include "core/Afdrukken.h"

namespace kk {

Afdrukrecorder::Afdrukrecorder(const QString& standaard, bool alsPrinter_) : alsPrinter(alsPrinter_)
{
    apparaat = standaard;
    if (alsPrinter) Afdrukken::ZetVlak(this);
}

Afdrukrecorder::~Afdrukrecorder()
{
    if (alsPrinter && &modAlgemeen::Printer() == this) Afdrukken::ZetVlak(nullptr);
}

Afdrukrecorder::Element Afdrukrecorder::Nieuw(Soort soort) const
{
    Element e;
    e.soort = soort;
    e.pagina = pagina;
    e.letter = letter;
    e.lijndikte = lijndikte;
    e.vullen = vullen;
    e.apparaat = apparaat;
    e.kopieen = kopieen;
    e.staand = staand;
    return e;
}

void Afdrukrecorder::Voeg(Element e)
{
    if (e.soort != Soort::NieuwePagina && e.soort != Soort::Einde) getekend = true;
    elementen << e;
}

void Afdrukrecorder::Tekst(const QString& tekst)
{
    Element e = Nieuw(Soort::Tekst);
    e.x = huidigeX;
    e.y = huidigeY;
    e.tekst = tekst;
    Voeg(e);
    huidigeY += TekstHoogte(tekst);
    huidigeX = 0;
}

void Afdrukrecorder::Lijn(double x1, double y1, double x2, double y2)
{
    Element e = Nieuw(Soort::Lijn);
    e.x = x1, e.y = y1, e.x2 = x2, e.y2 = y2;
    Voeg(e);
    huidigeX = x2, huidigeY = y2;
}

void Afdrukrecorder::Vak(double x1, double y1, double x2, double y2)
{
    Element e = Nieuw(Soort::Vak);
    e.x = x1, e.y = y1, e.x2 = x2, e.y2 = y2;
    Voeg(e);
    huidigeX = x2, huidigeY = y2;
}

void Afdrukrecorder::Cirkel(double x, double y, double straal, double, double, double)
{
    Element e = Nieuw(Soort::Cirkel);
    e.x = x, e.y = y, e.straal = straal;
    Voeg(e);
    huidigeX = x, huidigeY = y;
}

void Afdrukrecorder::Plaatje(const QImage& plaatje, double x, double y, double breedte, double hoogte)
{
    Element e = Nieuw(Soort::Plaatje);
    e.x = x, e.y = y, e.x2 = x + breedte, e.y2 = y + hoogte;
    e.plaatjesmaat = plaatje.size();
    Voeg(e);
}

void Afdrukrecorder::NieuwePagina()
{
    Voeg(Nieuw(Soort::NieuwePagina));
    ++pagina;
    huidigeX = huidigeY = 0;
}

void Afdrukrecorder::Einde()
{
    Element e = Nieuw(Soort::Einde);
    e.paginas = getekend ? pagina : 0;
    Voeg(e);
    getekend = false;
    pagina = 1;
    huidigeX = huidigeY = 0;
}

double Afdrukrecorder::TekstBreedte(const QString& tekst) const { return tekst.size() * letter.grootte * 12; }
double Afdrukrecorder::TekstHoogte(const QString&) const { return letter.grootte * 20; }
double Afdrukrecorder::Breedte() const { return staand ? 11000 : 16000; }
double Afdrukrecorder::Hoogte() const { return staand ? 16000 : 11000; }
double Afdrukrecorder::PaginaBreedte() const { return staand ? 11906 : 16838; }
double Afdrukrecorder::PaginaHoogte() const { return staand ? 16838 : 11906; }

QList<Afdrukrecorder::Element> Afdrukrecorder::Van(Soort soort) const
{
    QList<Element> r;
    for (const Element& e : elementen)
        if (e.soort == soort) r << e;
    return r;
}

QStringList Afdrukrecorder::Tekstregels() const
{
    QStringList r;
    for (const Element& e : Teksten()) r << QStringLiteral("%1,%2:%3").arg(e.x).arg(e.y).arg(e.tekst);
    return r;
}

const Afdrukrecorder::Element* Afdrukrecorder::ZoekTekst(const QString& tekst) const
{
    for (const Element& e : elementen)
        if (e.soort == Soort::Tekst && e.tekst == tekst) return &e;
    return nullptr;
}

} // namespace kk
