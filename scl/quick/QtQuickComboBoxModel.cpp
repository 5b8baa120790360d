#include "scl/quick/QtQuickComboBoxModel.h"

namespace Vivor::scl {

QtQuickComboBoxModel::QtQuickComboBoxModel(QObject* parent) : QAbstractListModel(parent) {}

QtQuickComboBoxModel::~QtQuickComboBoxModel() = default;

int QtQuickComboBoxModel::rowCount(const QModelIndex& /*parent*/) const
{
    return count();
}

int QtQuickComboBoxModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 1;
}

QVariant QtQuickComboBoxModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !hasRow(index.row()))
        return QVariant();
    return m_rows[static_cast<std::size_t>(index.row())].text;
}

QString QtQuickComboBoxModel::text(int row) const
{
    return hasRow(row) ? m_rows[static_cast<std::size_t>(row)].text : QString();
}

std::int64_t QtQuickComboBoxModel::value(int row) const
{
    return hasRow(row) ? m_rows[static_cast<std::size_t>(row)].value : 0;
}

void QtQuickComboBoxModel::setText(int row, const QString& text)
{
    if (!hasRow(row))
        return;
    beginResetModel();
    m_rows[static_cast<std::size_t>(row)].text = text;
    endResetModel();
}

void QtQuickComboBoxModel::setValue(int row, std::int64_t value)
{
    if (!hasRow(row))
        return;
    beginResetModel();
    m_rows[static_cast<std::size_t>(row)].value = value;
    endResetModel();
}

void QtQuickComboBoxModel::append(const QString& text, std::int64_t value)
{
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.push_back(SRow{text, value});
    endInsertRows();
}

void QtQuickComboBoxModel::remove(int row)
{
    if (!hasRow(row))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void QtQuickComboBoxModel::clear()
{
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

} // namespace Vivor::scl
