#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "session/spelling/SpellChecker.h"

class Hunspell;

// The spelling service over a Hunspell dictionary of US English.
namespace spelling {

class HunspellChecker : public SpellService {
public:
    // The dictionary's two files, "<base>.aff" and "<base>.dic".
    explicit HunspellChecker(const QString& base);
    ~HunspellChecker() override;

    // The US-English dictionary where this machine keeps it: the folders of DICPATH first, then the
    // program's own "dictionaries" folder, then the system's usual places. None when none is found.
    static std::shared_ptr<HunspellChecker> Load();
    static QString FindDictionary(const QString& name = QStringLiteral("en_US"));

    bool Knows(const QString& word) const;
    // Up to `most` words the dictionary offers for a misspelt one, best first.
    QStringList Suggest(const QString& word, int most = 5) const;

    void spellcheck(QTextEdit& box) override;
    void GetSuggestions(QTextEdit& box) override;

private:
    std::string Encode(const QString& text) const;
    QString Decode(const std::string& text) const;

    std::unique_ptr<Hunspell> hunspell_;
    bool utf8_ = true;
};

}  // namespace spelling
