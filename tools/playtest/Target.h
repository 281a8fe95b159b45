/// Something that a script points at: a pixel, a cell, a building, or an object by name, class or text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/Sight.h"

class Target {
public:
    /// Throws when `text` is malformed.
    explicit Target(std::string text);

    /// None when it is not visible. A pixel or a cell has no object.
    std::optional<Sighting> Find() const;
    /// Like `Find`, but throws an error that says what there is instead.
    Sighting Get() const;
    /// Like `Get`, but settles for something that is off the screen.
    Sighting GetAnywhere() const;

    const std::string& Text() const { return text_; }

private:
    /// One part of a path.
    struct Step {
        enum class Kind { Name, Text, Building } kind;
        std::string value;
        std::optional<std::size_t> index;

        bool Matches(const Object& object) const;
    };

    static Step ParseStep(std::string_view text);
    std::optional<Sighting> FindAmong(const std::vector<Sighting>& candidates) const;
    /// The same, before the offset.
    std::optional<Sighting> FindUnmoved(const std::vector<Sighting>& candidates) const;
    std::vector<Sighting> Narrow(const std::vector<Sighting>& candidates, std::size_t stepCount) const;
    std::string WhyNotVisible() const;

    std::string text_;
    std::optional<Vec2> pixel_;
    std::optional<Vec2> cell_;
    std::vector<Step> steps_;
    Vec2 offset_;
};

/// For messages: the distinct ones of `items`, quoted, and cut short when they are many.
std::string Listed(const std::vector<std::string>& items);
/// The texts that are visible on or below `object`; all that are visible when there is none.
std::vector<std::string> VisibleTexts(const Object* object = nullptr);
