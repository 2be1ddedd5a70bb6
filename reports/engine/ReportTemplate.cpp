/*
 * Implements the paper sizes and the template's lookups by name or band kind. Paper sizes convert
 * millimetres or inches into units at 96 per inch. Each lookup scans the bands in order and
 * returns the first match, so a later object or band with a duplicate name or kind is never found.
 * The const overloads reuse the mutable search through const_cast, which only reads.
 */
#include "reports/engine/ReportTemplate.h"

namespace larkspan::reports {

double Paper::widthUnits() const
{
    // 215.9 mm and 210 mm at 25.4 mm per inch.
    return size == PaperSize::A4 ? 210.0 / 25.4 * UnitsPerInch : 8.5 * UnitsPerInch;
}

double Paper::heightUnits() const
{
    // Any size other than A4 is taken as Letter.
    return size == PaperSize::A4 ? 297.0 / 25.4 * UnitsPerInch : 11.0 * UnitsPerInch;
}

TextBox* ReportTemplate::findText(const QString& objectName)
{
    for (Band& b : bands)
        for (TextBox& t : b.texts)
            if (t.name == objectName)
                return &t;
    return nullptr;
}

const TextBox* ReportTemplate::findText(const QString& objectName) const
{
    return const_cast<ReportTemplate*>(this)->findText(objectName);
}

// Only the first box of that name changes; for a missing name the template is left untouched.
bool ReportTemplate::setText(const QString& objectName, const QString& text)
{
    TextBox* box = findText(objectName);
    if (!box)
        return false;
    box->text = text;
    return true;
}

Band* ReportTemplate::band(BandKind kind)
{
    for (Band& b : bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

const Band* ReportTemplate::band(BandKind kind) const
{
    return const_cast<ReportTemplate*>(this)->band(kind);
}

const CrossTable* ReportTemplate::crossTable() const
{
    const Band* master = band(BandKind::MasterData);
    // Only the master data band's table counts; a cross table in any other band is not returned.
    return master && master->cross ? &*master->cross : nullptr;
}

// There is no mutable overload for rules, so this const search walks the bands itself.
const Rule* ReportTemplate::findRule(const QString& objectName) const
{
    for (const Band& b : bands)
        for (const Rule& r : b.rules)
            if (r.name == objectName)
                return &r;
    return nullptr;
}

PictureBox* ReportTemplate::findPicture(const QString& objectName)
{
    for (Band& b : bands)
        for (PictureBox& p : b.pictures)
            if (p.name == objectName)
                return &p;
    return nullptr;
}

const PictureBox* ReportTemplate::findPicture(const QString& objectName) const
{
    return const_cast<ReportTemplate*>(this)->findPicture(objectName);
}

} // namespace larkspan::reports
