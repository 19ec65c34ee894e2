/*
 * The form for one delivery route. load() fills it from a route record. read() checks it field by
 * field and returns the values that RegionStore::routes() binds. clearForNextRoute() resets only
 * what differs between routes from the same origin. refillExpeditions() reloads the expedition
 * chooser from masterexpedisi and keeps the current selection.
 */
#include "routefields.h"

#include "cityfield.h"
#include "messages.h"
#include "numberedits.h"
#include "numberinput.h"
#include "numbertext.h"
#include "session.h"
#include "sqlstatement.h"
#include "statementchooser.h"
#include "textinput.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlRecord>

namespace {

QLineEdit *numberEdit(QWidget *parent, const QString &name)
{
    // Each number field starts as "0", so a field left untouched reads as zero in read(). Typing
    // is capped at 12 characters.
    auto *edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setMaximumWidth(150);
    limitTyping(edit, 12);
    return edit;
}

// Shows the message and moves focus to the field at fault. The false result lets a caller return
// it directly, though the helpers here ignore it.
bool refuse(QWidget *field, const QString &message)
{
    messages().error(message);
    field->setFocus();
    return false;
}

std::optional<Decimal> amount(QLineEdit *edit)
{
    // Returns nullopt only after the user has been told, so read() can stop without a second
    // message.
    const std::optional<Decimal> value = NumberText::parse(edit->text());
    if (!value)
        refuse(edit, NumberInput::notANumber(edit->text()));
    return value;
}

std::optional<int> days(QLineEdit *edit)
{
    // The delivery times must be whole numbers, unlike the two prices, which get the quantity
    // handling attached in the constructor.
    const std::optional<int> value = NumberInput::parseWholeNumber(edit->text());
    if (!value)
        refuse(edit, NumberInput::notAWholeNumber(edit->text()));
    return value;
}

} // namespace

RouteFields::RouteFields(QWidget *parent)
    : QWidget(parent), m_expedisi(new QComboBox(this)),
      m_asal(new CityField(QStringLiteral("EditKotaAsal"), QStringLiteral("TombolKotaAsal"), this)),
      m_tujuan(new CityField(QStringLiteral("EditKotaTujuan"), QStringLiteral("TombolKotaTujuan"), this)),
      m_hargaPerKilo(numberEdit(this, QStringLiteral("EditHargaPerKilo"))),
      m_hargaKhusus(numberEdit(this, QStringLiteral("EditHargaKhusus"))),
      m_lama1(numberEdit(this, QStringLiteral("EditLamaPengiriman1"))),
      m_lama2(numberEdit(this, QStringLiteral("EditLamaPengiriman2"))),
      m_keterangan(memoEdit(this, QStringLiteral("EditKeterangan"), 254))
{
    m_expedisi->setObjectName(QStringLiteral("ComboExpedisi"));
    NumberEdits::attachQuantity(m_hargaPerKilo);
    NumberEdits::attachQuantity(m_hargaKhusus);

    auto *times = new QHBoxLayout;
    times->addWidget(m_lama1);
    times->addWidget(new QLabel(QStringLiteral("-"), this));
    times->addWidget(m_lama2);
    times->addStretch();
    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("Expedisi"), m_expedisi);
    form->addRow(QStringLiteral("Kota Asal"), m_asal);
    form->addRow(QStringLiteral("Kota Tujuan"), m_tujuan);
    form->addRow(QStringLiteral("Harga Per Kilo"), m_hargaPerKilo);
    form->addRow(QStringLiteral("Harga Khusus"), m_hargaKhusus);
    form->addRow(QStringLiteral("Lama Pengiriman (Hari)"), times);
    form->addRow(QStringLiteral("Keterangan"), m_keterangan);
}

bool RouteFields::refillExpeditions()
{
    // The current key is taken before fill() replaces the items and is restored afterwards, so a
    // refresh does not change the user's choice. If fill fails, the method returns false before
    // restoring.
    const QVariant chosen = StatementChooser::key(m_expedisi);
    if (!StatementChooser::fill(m_expedisi, QStringLiteral(" select idexpedisi, expedisi from masterexpedisi order by expedisi"),
                       QStringLiteral("expedisi"), QStringLiteral("idexpedisi")))
        return false;
    StatementChooser::selectKey(m_expedisi, chosen);
    return true;
}

void RouteFields::selectExpedition(const QString &name)
{
    StatementChooser::selectText(m_expedisi, name, true);
}

std::optional<RouteFields::Values> RouteFields::read() const
{
    Values v;
    v.idexpedisi = StatementChooser::key(m_expedisi);
    // The checks run down the form and each one stops at its failure, so the user sees one message
    // and focus lands on the topmost bad field.
    if (!v.idexpedisi.isValid()) {
        refuse(m_expedisi, QStringLiteral("Expedisi Kosong"));
        return std::nullopt;
    }
    v.idkotaasal = m_asal->key();
    // A key of 0 means no city is chosen. This includes a city that load() left empty.
    if (v.idkotaasal == 0) {
        refuse(m_asal->edit(), QStringLiteral("Kota Asal Kosong"));
        return std::nullopt;
    }
    v.idkotatujuan = m_tujuan->key();
    if (v.idkotatujuan == 0) {
        refuse(m_tujuan->edit(), QStringLiteral("Kota Tujuan Kosong"));
        return std::nullopt;
    }
    const auto perKilo = amount(m_hargaPerKilo);
    if (!perKilo)
        return std::nullopt;
    const auto khusus = amount(m_hargaKhusus);
    if (!khusus)
        return std::nullopt;
    const auto lama1 = days(m_lama1);
    if (!lama1)
        return std::nullopt;
    const auto lama2 = days(m_lama2);
    if (!lama2)
        return std::nullopt;
    // The chooser was filled when the window showed; the expedition may have
    // been deleted at another workstation since.
    SqlStatement find(Session::db(), QStringLiteral("select idexpedisi from masterexpedisi where idexpedisi=:idexpedisi"));
    find.bind(QStringLiteral("idexpedisi"), v.idexpedisi);
    // A failed execFirst with no error text means the query found no row, reported as "Expedisi
    // Kosong". Any error text is shown as it is. This query runs only after the local checks pass.
    if (!find.execFirst()) {
        refuse(m_expedisi, find.errorText().isEmpty() ? QStringLiteral("Expedisi Kosong") : find.errorText());
        return std::nullopt;
    }
    // The values are copied into v only after every check passes, so a refused form yields no
    // partial values.
    v.hargaperkilo = *perKilo;
    v.hargakhusus = *khusus;
    v.lamapengiriman1 = *lama1;
    v.lamapengiriman2 = *lama2;
    v.keterangan = m_keterangan->toPlainText();
    return v;
}

void RouteFields::load(const QSqlRecord &route)
{
    StatementChooser::selectKey(m_expedisi, route.value(QStringLiteral("idexpedisi")));
    // A city that no longer exists shows empty and keeps no key, so the
    // route cannot be saved again until a city is chosen.
    const auto city = [&route](CityField *field, const char *keyField, const char *nameField) {
        const QString name = route.value(QLatin1String(nameField)).toString();
        field->setCity(name.isEmpty() ? 0 : route.value(QLatin1String(keyField)).toInt(), name);
    };
    city(m_asal, "idkotaasal", "kotaasal");
    city(m_tujuan, "idkotatujuan", "kotatujuan");
    // The prices pass through moneyTextFromDb, while the day counts and the note show the stored
    // value as plain text.
    m_hargaPerKilo->setText(NumberText::moneyTextFromDb(route.value(QStringLiteral("hargaperkilo"))));
    m_hargaKhusus->setText(NumberText::moneyTextFromDb(route.value(QStringLiteral("hargakhusus"))));
    m_lama1->setText(route.value(QStringLiteral("lamapengiriman1")).toString());
    m_lama2->setText(route.value(QStringLiteral("lamapengiriman2")).toString());
    m_keterangan->setPlainText(route.value(QStringLiteral("keterangan")).toString());
}

void RouteFields::clearForNextRoute()
{
    // The expedition and origin city are kept, so the next route from the same origin needs only a
    // destination. The numbers go back to "0", which read() accepts.
    m_keterangan->clear();
    for (QLineEdit *number : {m_hargaPerKilo, m_hargaKhusus, m_lama1, m_lama2})
        number->setText(QStringLiteral("0"));
    m_tujuan->clear();
    m_tujuan->edit()->setFocus();
}
