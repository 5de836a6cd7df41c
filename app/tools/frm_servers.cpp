/*
 * Builds the dialog explaining that the program offers no paid service, from a fixed heading, a
 * paragraph and four offers kept in constants. texts() returns the same strings in the order they
 * are laid out: heading, paragraph, then each offer's title and description. The dialog sets these
 * texts beside round badges in a bordered panel and centres itself on its screen.
 */
#include "frm_servers.h"

#include "app/skin.h"
#include "app/window_exit.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

// The starting client size; the final resize grows it to sizeHint when the content needs more.
constexpr int kClientWidth = 420, kClientHeight = 273;

struct Offer {
    const char* title;
    const char* description;
    const char* glyph;  // the little picture beside it
};

// The program sells nothing: the "offers" are what it does for everyone, free.
constexpr Offer kOffers[] = {
    {"经典起名　免费", "按姓氏、性别与生辰搜索高分笔画组合，候选名字不限数量。", "名"},
    {"诗词起名　免费", "从古诗词或您选定的任意文字中取字成名，附诗句出处。", "诗"},
    {"姓名测评　免费", "分析五格、三才与八十一数理，给出评分和可保存的详细报告。", "评"},
    {"八字排盘　免费", "排出四柱、大运、十神与纳音，附五行统计和称骨。", "八"},
};

const char* const kHeading = "起名说明:";
const char* const kParagraph =
    "嘉名不提供收费的人工起名服务。下面四项都是软件本身能为您做的事，全部免费，"
    "随时可用；结果是传统文化的参考，名字的取舍还请您自己拿主意。";

// A small round picture with one character.
class Badge : public QWidget {
public:
    // The fixed size gives every badge the same footprint in the first column.
    Badge(const QString& glyph, QWidget* parent) : QWidget(parent), glyph_(glyph) { setFixedSize(26, 26); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0xb0, 0x3a, 0x2e));
        p.setPen(Qt::NoPen);
        // The 1 px inset keeps the antialiased edge inside the widget's bounds.
        p.drawEllipse(rect().adjusted(1, 1, -1, -1));
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, glyph_);
    }

private:
    QString glyph_;
};

}  // namespace

QStringList TFrm_servers::texts()
{
    QStringList lines = {QString::fromUtf8(kHeading), QString::fromUtf8(kParagraph)};
    // Two lines per offer, so with four offers the list holds ten strings.
    for (const Offer& o : kOffers) lines << QString::fromUtf8(o.title) << QString::fromUtf8(o.description);
    return lines;
}

TFrm_servers::TFrm_servers(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrm_servers"));
    setWindowTitle(QStringLiteral("人工起名服务"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("RzPanel1"));
    // The selector names the panel, so the border is not passed on to its child labels.
    panel->setStyleSheet(QStringLiteral("#RzPanel1 { border: 1px solid #b0a080; border-radius: 8px; }"));
    outer->addWidget(panel);

    // Badges in the first column, the texts beside them, the close button at the top right.
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    // addText captures row by reference and advances it, so each text takes the next row. Badges
    // and the close button are placed at the current row before their text is added.
    int row = 0;
    auto addText = [&](const QString& text, bool bold) {
        auto* label = new QLabel(text, panel);
        label->setWordWrap(true);
        if (bold) {
            QFont f = label->font();
            f.setBold(true);
            label->setFont(f);
            setSkinText(label, SkinText::Heading);
        }
        grid->addWidget(label, row++, 1);
        return label;
    };
    // The first badge and the close button share row 0 with the heading.
    grid->addWidget(new Badge(QStringLiteral("说"), panel), row, 0, Qt::AlignTop);
    auto* close = addCloseButton(this, nullptr);
    grid->addWidget(close, row, 2, Qt::AlignTop);
    addText(QString::fromUtf8(kHeading), true);
    addText(QString::fromUtf8(kParagraph), false);
    for (const Offer& o : kOffers) {
        grid->setRowMinimumHeight(row, 0);
        // Each offer's badge spans two rows: its title and its description.
        grid->addWidget(new Badge(QString::fromUtf8(o.glyph), panel), row, 0, 2, 1, Qt::AlignTop);
        // The 6 px top margin sets each offer apart from the text above it.
        addText(QString::fromUtf8(o.title), true)->setContentsMargins(0, 6, 0, 0);
        addText(QString::fromUtf8(o.description), false);
    }
    grid->setColumnStretch(1, 1);
    // The stretch goes on the empty row after the last text, so extra height collects below the
    // texts instead of spreading them apart.
    grid->setRowStretch(row, 1);
    // Each dimension takes the larger value: a size hint 430 px wide gives a width of 430, and the
    // height stays 273 unless the hint is taller.
    resize(QSize(kClientWidth, kClientHeight).expandedTo(sizeHint()));
    // Centred on the screen, not over the launcher.
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}
