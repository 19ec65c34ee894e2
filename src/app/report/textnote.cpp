#include "textnote.h"

#include "dbconnection.h"
#include "numbertext.h"
#include "reporttemplate.h"
#include "session.h"
#include "sqlstatement.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QTime>

namespace {

bool isNumberType(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The field's declared type decides, not the value's: DECIMAL columns come
// as text (the connection reads them in high precision) but are numbers.
QString textOf(const QSqlField &field)
{
    const QVariant v = field.value();
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    default:
        break;
    }
    if (isNumberType(field.metaType()) || isNumberType(v.metaType()))
        return NumberText::plainFromDb(v);
    return v.toString();
}

} // namespace

TextValues textValuesOf(const QSqlRecord &record)
{
    TextValues values;
    values.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        values.insert(record.fieldName(i), textOf(record.field(i)));
    return values;
}

ReportResult<TextForms> prepareTextNote(const QString &templateName, const TextNoteRequest &request)
{
    using Result = ReportResult<TextForms>;
    // The template first: a missing or broken one is named even when the
    // statement would fail or find nothing.
    TextTemplate layout;
    QString error;
    if (!TextTemplate::load(ReportTemplate::pathIn(Session::programFolder(), templateName), &layout, &error))
        return Result::failure(error);
    if (request.formLength != 0 && !layout.setFormLength(request.formLength, &error))
        return Result::failure(QStringLiteral("Template %1 tidak muat di form printer ini: %2").arg(templateName, error));
    // A line break in a field of one line would break the form: such a field
    // prints an address's lines joined; a wrapping field prints them as lines.
    layout.setJoinLineBreaks(true);

    SqlStatement st(Session::db(), request.query.sql);
    st.setForwardOnly(true);
    for (auto it = request.query.params.cbegin(); it != request.query.params.cend(); ++it)
        st.bind(it.key(), it.value());
    if (!st.exec())
        return Result::failure(st.errorText());
    TextValues header;
    QList<TextValues> lines;
    // The sums of the number columns, for the totals a note prints that the
    // rows do not carry (the pieces of a consignment note).
    QList<std::pair<QString, Decimal>> sums;
    while (st.query().next()) {
        const QSqlRecord record = st.query().record();
        TextValues row = textValuesOf(record);
        if (lines.isEmpty()) {
            header = row;
            for (int i = 0; i < record.count(); ++i)
                if (isNumberType(record.field(i).metaType()))
                    sums.append({record.fieldName(i), Decimal()});
        }
        for (auto &[name, sum] : sums)
            sum += Decimal::fromDb(record.value(name));
        row.insert(QStringLiteral("no"), QString::number(lines.size() + 1));
        lines.append(std::move(row));
    }
    if (st.query().lastError().isValid())
        return Result::failure(DbConnection::describe(Session::db(), st.query().lastError()));
    if (lines.isEmpty())
        return Result::failure(request.emptyMessage.isEmpty()
                                   ? QStringLiteral("Nota tidak ditemukan, tidak ada yang dicetak.")
                                   : request.emptyMessage);

    for (const auto &[name, sum] : sums)
        header.insert(QStringLiteral("jumlah.") + name, NumberText::plain(sum));
    header.insert(QStringLiteral("nama"), businessName());
    for (auto it = request.values.cbegin(); it != request.values.cend(); ++it)
        header.insert(it.key(), it.value());
    TextForms forms;
    if (!layout.layout(header, lines, &forms, &error))
        return Result::failure(QStringLiteral("Template %1: %2").arg(templateName, error));
    return forms;
}
