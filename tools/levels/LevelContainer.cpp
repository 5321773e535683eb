#include "levels/LevelContainer.h"

#include "data/files/File.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

/// An element that holds a text: its name, and the name of the element around it unless that is the root.
struct TextElement
{
    QString Group;
    QString Name;
    QString* Text;
};

/// In the order of the file.
std::vector<TextElement> TextElements(Level& level)
{
    return {{"Stars", "Star1", &level.Stars.Star1},
            {"Stars", "Star2", &level.Stars.Star2},
            {"Stars", "Star3", &level.Stars.Star3},
            {"FEN", "StartPosition", &level.FEN.StartPosition},
            {"MathInfo", "Players", &level.MathInfo.Players},
            {"MathInfo", "Title", &level.MathInfo.Title},
            {"MathInfo", "Description", &level.MathInfo.Description},
            {"", "Boost", &level.Boost},
            {"", "PlayerMove", &level.PlayerMove},
            {"", "TimeType", &level.TimeType},
            {"", "TimeToStep", &level.TimeToStep},
            {"", "TimeToGame", &level.TimeToGame},
            {"", "LevelType", &level.LevelType},
            {"", "TimeToStrength", &level.TimeToStrength},
            {"", "PieceColor", &level.PieceColor},
            {"", "WaitMove", &level.WaitMove}};
}

void ReadChildren(QXmlStreamReader& reader, const QString& group, Level& level)
{
    const std::vector<TextElement> elements = TextElements(level);
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        const auto text = std::ranges::find_if(
            elements, [&](const TextElement& element) { return element.Group == group && element.Name == name; });

        if (text != elements.end())
            *text->Text = reader.readElementText();
        else if (group.isEmpty() && std::ranges::count(elements, name, &TextElement::Group) > 0)
            ReadChildren(reader, name, level);
        else if (group.isEmpty() && name == "Lock")
            level.Lock = QStringList{"true", "1"}.contains(reader.readElementText().trimmed());
        else
            reader.skipCurrentElement();
    }
}

} // namespace

QString Level::ToXml() const
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writer.writeStartElement("Level");
    writer.writeNamespace("http://www.w3.org/2001/XMLSchema-instance", "xsi");
    writer.writeNamespace("http://www.w3.org/2001/XMLSchema", "xsd");

    Level level = *this;
    QString openGroup;
    for (const TextElement& element : TextElements(level)) {
        if (element.Group != openGroup && !openGroup.isEmpty())
            writer.writeEndElement();
        if (element.Group != openGroup && !element.Group.isEmpty())
            writer.writeStartElement(element.Group);
        openGroup = element.Group;
        writer.writeTextElement(element.Name, *element.Text);
    }
    writer.writeTextElement("Lock", Lock ? "true" : "false");
    writer.writeEndDocument();
    return QString::fromUtf8(xml).trimmed();
}

std::optional<Level> Level::FromXml(const QString& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != u"Level")
        return std::nullopt;
    Level level;
    ReadChildren(reader, "", level);
    return reader.hasError() ? std::nullopt : std::optional(level);
}

LevelContainer::LevelContainer(const QString& playerMove, const QString& fen, const QString& timeType,
                               const QString& levelType, const QString& pieceColor, const QString& description,
                               bool isLock)
    : PlayerMove(playerMove), FEN(fen), TimeType(timeType), LevelType(levelType), PieceColor(pieceColor),
      Description(description), IsLock(isLock)
{
    BuildLevel();
}

LevelContainer::LevelContainer(const LevelContainer& level, const QString& fileName, bool isLock)
    : LevelContainer(level.PlayerMove, level.FEN, level.TimeType, level.LevelType, level.PieceColor, "", isLock)
{
    GenerateXML();
    qInfo("%s", qUtf8Printable(XML));
    File::Delete(fileName);
    Save(fileName);
}

LevelContainer::LevelContainer(const ::Level& level)
    : LevelContainer(level.PlayerMove, level.FEN.StartPosition, level.TimeType, level.LevelType, level.PieceColor, "",
                     level.Lock)
{
    GenerateXML();
    qInfo("%s", qUtf8Printable(XML));
}

void LevelContainer::BuildLevel()
{
    Level = {.Stars = {"0", "0", "0"},
             .FEN = {FEN},
             .MathInfo = {"Player vs A.I.", "Collections of chess problems", Description},
             .PlayerMove = PlayerMove,
             .TimeType = TimeType,
             .TimeToStep = "30",
             .TimeToGame = "3600",
             .LevelType = LevelType,
             .TimeToStrength = "3",
             .PieceColor = PieceColor,
             .WaitMove = "1",
             .Lock = IsLock};
}

void LevelContainer::GenerateXML()
{
    XML = Level.ToXml();
}

void LevelContainer::Save(const QString& fileName)
{
    File::WriteAllText(fileName, XML + '\n');
    IsSave = true;
}
