#pragma once
// The list windows of diameters, meshes, projects and schedules (the frmLijst* forms; the
// frm*lijst forms are their range dialogs, in Bereikvensters.h). Each reads its data once,
// while it loads.

#include "core/Bereikvenster.h"
#include "core/Lijstvenster.h"

class QListWidget;

class frmLijstDiameters : public kk::Lijstvenster {
    Q_OBJECT
public:
    explicit frmLijstDiameters(QWidget* ouder = nullptr);

protected:
    void Geladen() override;
};

class frmLijstNetten : public kk::Lijstvenster {
    Q_OBJECT
public:
    explicit frmLijstNetten(QWidget* ouder = nullptr);

protected:
    void Geladen() override;
};

class frmLijstProjecten : public kk::Lijstvenster {
    Q_OBJECT
public:
    // The projects of the range its dialog hands it.
    explicit frmLijstProjecten(const kk::Lijstbereik& bereik = {}, QWidget* ouder = nullptr);
    const kk::Lijstbereik& Bereik() const { return bereik; }

protected:
    void Geladen() override;

private:
    kk::Lijstbereik bereik;
};

class frmLijstKnikkaarten : public kk::Lijstvenster {
    Q_OBJECT
public:
    // The schedules of the projects of the range its dialog hands it.
    explicit frmLijstKnikkaarten(const kk::Lijstbereik& bereik = {}, QWidget* ouder = nullptr);
    const kk::Lijstbereik& Bereik() const { return bereik; }
    QListWidget* Lijst;  // the schedule lines in text order, never shown

protected:
    void Geladen() override;
    // The schedule list keeps its order: a caption click only chooses the column.
    void KopGeklikt(int kolom) override;

private:
    kk::Lijstbereik bereik;
};
