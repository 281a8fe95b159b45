/// A component that the save knows by a number. Play scripts find it as `building:ID`.
#pragma once

class SaveIdentity {
public:
    virtual int SaveId() const = 0;

protected:
    ~SaveIdentity() = default;
};
