#pragma once

// The rows of a quick combo box: the one store of their texts and values.
// The QML item shows the texts (role 0, "display"); the values stay on the
// control side. Edits of a row and clearing reset the whole model, so the
// item builds its delegates again; appending and removing announce their
// single row.

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <vector>

namespace Vivor::scl {

class QtQuickComboBoxModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit QtQuickComboBoxModel(QObject* parent = nullptr);
    ~QtQuickComboBoxModel() override;

    // The number of rows, whatever the parent.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The row's text for the display role; nothing for any other role or row.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int count() const { return static_cast<int>(m_rows.size()); }
    bool hasRow(int row) const { return row >= 0 && row < count(); }
    // Empty and 0 outside the rows.
    QString text(int row) const;
    std::int64_t value(int row) const;
    // Rows outside the model are left alone.
    void setText(int row, const QString& text);
    void setValue(int row, std::int64_t value);
    void append(const QString& text, std::int64_t value);
    void remove(int row);
    // Resets only a model that has rows.
    void clear();

private:
    struct SRow
    {
        QString text;
        std::int64_t value = 0;
    };

    std::vector<SRow> m_rows;
};

} // namespace Vivor::scl
