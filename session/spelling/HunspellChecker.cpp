#include "session/spelling/HunspellChecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>
#include <hunspell.hxx>

#include "session/spelling/Words.h"

namespace spelling {

namespace {

// Where Debian's hunspell-en-us and the older myspell packages put their dictionaries.
const char* const kSystemFolders[] = {"/usr/share/hunspell", "/usr/share/myspell/dicts", "/usr/share/myspell",
                                      "/usr/local/share/hunspell"};

QMenu& SuggestionMenu(QTextEdit& box)
{
    QWidget* window = box.window();
    auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuPop"));
    if (!menu) {
        menu = new QMenu(QStringLiteral("PopMenu"), window);
        menu->setObjectName(QStringLiteral("mnuPop"));
        menu->addAction(QStringLiteral("Suggestions"))->setObjectName(QStringLiteral("mnuSuggestions_0"));
    }
    // The heading stays; the words of the last word asked about go.
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("mnuSuggestions_0")) {
            action->setEnabled(false);
            continue;
        }
        menu->removeAction(action);
        action->deleteLater();
    }
    return *menu;
}

}  // namespace

HunspellChecker::HunspellChecker(const QString& base)
    : hunspell_(std::make_unique<Hunspell>(QFile::encodeName(base + QStringLiteral(".aff")).constData(),
                                           QFile::encodeName(base + QStringLiteral(".dic")).constData()))
{
    const QString encoding = QString::fromStdString(hunspell_->get_dict_encoding()).toUpper().remove(u'-');
    utf8_ = encoding == QLatin1String("UTF8");
}

HunspellChecker::~HunspellChecker() = default;

QString HunspellChecker::FindDictionary(const QString& name)
{
    QStringList folders = qEnvironmentVariable("DICPATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("dictionaries"));
    for (const char* folder : kSystemFolders)
        folders << QString::fromLatin1(folder);
    for (const QString& folder : folders) {
        const QString base = QDir(folder).filePath(name);
        if (QFileInfo::exists(base + QStringLiteral(".aff")) && QFileInfo::exists(base + QStringLiteral(".dic")))
            return base;
    }
    return {};
}

std::shared_ptr<HunspellChecker> HunspellChecker::Load()
{
    const QString base = FindDictionary();
    if (base.isEmpty())
        return nullptr;
    auto checker = std::make_shared<HunspellChecker>(base);
    // A dictionary that did not load knows no word at all, not even the commonest.
    if (!checker->Knows(QStringLiteral("the")))
        return nullptr;
    return checker;
}

std::string HunspellChecker::Encode(const QString& text) const
{
    return utf8_ ? text.toStdString() : text.toLatin1().toStdString();
}

QString HunspellChecker::Decode(const std::string& text) const
{
    return utf8_ ? QString::fromStdString(text) : QString::fromLatin1(text.data(), qsizetype(text.size()));
}

bool HunspellChecker::Knows(const QString& word) const
{
    // The typographic apostrophe of pasted text is the dictionary's plain one.
    return hunspell_->spell(Encode(QString(word).replace(QChar(0x2019), u'\'')));
}

QStringList HunspellChecker::Suggest(const QString& word, int most) const
{
    QStringList words;
    for (const std::string& suggestion : hunspell_->suggest(Encode(word))) {
        if (words.size() >= most)
            break;
        words << Decode(suggestion);
    }
    return words;
}

void HunspellChecker::spellcheck(QTextEdit& box)
{
    QTextDocument& document = *box.document();
    const QString text = document.toPlainText();
    QTextCharFormat black;
    black.setForeground(Qt::black);
    QTextCharFormat red;
    red.setForeground(Qt::red);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(black);
    for (const Word& word : WordsOf(text)) {
        if (Knows(word.text))
            continue;
        cursor.setPosition(word.start);
        cursor.setPosition(word.start + word.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(red);
    }
    cursor.endEditBlock();
    TypeInBlack(box);
}

void HunspellChecker::GetSuggestions(QTextEdit& box)
{
    const QString text = box.toPlainText();
    const Word word = WordAt(text, box.textCursor().position());
    if (word.text.isEmpty() || Knows(word.text))
        return;
    QMenu& menu = SuggestionMenu(box);
    QPointer<QTextEdit> target(&box);
    for (const QString& suggestion : Suggest(word.text)) {
        QAction* pick = menu.addAction(suggestion);
        QObject::connect(pick, &QAction::triggered, &box, [target, word, suggestion] {
            // The word is replaced only while it still stands where it stood when the menu showed.
            if (!target || target->toPlainText().mid(word.start, word.length) != word.text)
                return;
            QTextCursor cursor(target->document());
            cursor.setPosition(word.start);
            cursor.setPosition(word.start + word.length, QTextCursor::KeepAnchor);
            QTextCharFormat black;
            black.setForeground(Qt::black);
            cursor.insertText(suggestion, black);
            target->setTextCursor(cursor);
            TypeInBlack(*target);
        });
    }
    menu.popup(box.viewport()->mapToGlobal(box.cursorRect().bottomLeft()));
}

}  // namespace spelling
