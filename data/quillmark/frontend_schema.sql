-- The Quillmark front-end (Quillmark.mde): its own version table and the description of the
-- tables it links from the data back-end (one row per linked table).

CREATE TABLE Quillmark (
  MainVersion LONG NOT NULL,
  Version LONG NOT NULL
);

CREATE TABLE MSysLinkedTables (
  Name TEXT(64) NOT NULL PRIMARY KEY COLLATE NOCASE,
  Type TEXT(20) NOT NULL,
  Database TEXT(255) NOT NULL,
  ProviderString TEXT(255)
);
