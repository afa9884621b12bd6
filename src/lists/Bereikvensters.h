#pragma once
// The range dialogs of the projects list and the schedule list. Their names say "list": they are
// the dialogs that open frmLijstProjecten and frmLijstKnikkaarten.

#include "core/Lijstbereikvenster.h"


class frmProjectenlijst : public kk::Lijstbereikvenster {
    Q_OBJECT
public:
    explicit frmProjectenlijst(QWidget* ouder = nullptr);

protected:
    kk::Lijstbereik Bereik(const QString& van, const QString& tm) const override;
    QWidget* MaakLijst(const kk::Lijstbereik& bereik) const override;
};

class frmKnikkaartenlijst : public kk::Lijstbereikvenster {
    Q_OBJECT
public:
    explicit frmKnikkaartenlijst(QWidget* ouder = nullptr);

protected:
    kk::Lijstbereik Bereik(const QString& van, const QString& tm) const override;
    QWidget* MaakLijst(const kk::Lijstbereik& bereik) const override;
};
