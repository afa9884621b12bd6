#pragma once
// The print surface of real jobs: a QPainter on a QPrinter. The painter starts at the first
// drawing, so a job that draws nothing sends no page. Where no printer is installed at all the
// job becomes a PDF file in the print folder, and the user is told its name.

#include "core/Afdrukvlak.h"

#include <QPageLayout>
#include <QPainter>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPrinter;

namespace kk {

class Printervlak : public Afdrukvlak {
public:
    Printervlak();
    ~Printervlak() override;

    void Tekst(const QString& tekst) override;
    void Lijn(double x1, double y1, double x2, double y2) override;
    void Vak(double x1, double y1, double x2, double y2) override;
    void Cirkel(double x, double y, double straal, double beginhoek = 0, double eindhoek = 0,
                double aspect = 1) override;
    void Plaatje(const QImage& plaatje, double x, double y, double breedte, double hoogte) override;
    void NieuwePagina() override;
    void Einde() override;

    double TekstBreedte(const QString& tekst) const override;
    double TekstHoogte(const QString& tekst) const override;
    double Breedte() const override;
    double Hoogte() const override;
    double PaginaBreedte() const override;
    double PaginaHoogte() const override;

private:
    bool Start();  // false when the device cannot be opened: the drawing is skipped
    void Richt();  // font, pen and brush of the painter from the drawing state
    double Stijging();  // ascent of the current font on the device, device units
    double BlancoBreedte();  // advance of a blank in the current font on the device
    double D(double twips) const;  // twips to device units
    QPointF P(double x, double y) const { return {D(x), D(y)}; }
    std::unique_ptr<QPrinter> NieuwePrinter(bool voorPdf) const;
    QPageLayout Opmaak() const;

    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    QString pdfbestand;
    int uitgesteldePaginas = 0;  // new pages asked for before anything was drawn
    bool mislukt = false;        // the device would not open: the rest of the job is skipped
    std::vector<std::pair<Lettertype, double>> stijgingen;  // per font, for the running job
    std::vector<std::pair<Lettertype, double>> blancos;     // the same for a blank's advance
    std::optional<Lettertype> painterLetter;  // the font the painter holds now
    mutable QString opmaakSleutel;
    mutable QPageLayout opmaak;
};

} // namespace kk
