-- Demo data of the back-end: a machining centre and a lathe with a small set of tools, the
-- cutting data for four material classes, two tool lists and the administrator's settings.

INSERT INTO QMData (MainVersion, Version) VALUES (5, 12);

INSERT INTO ClassGroups1 (Nr, Name) VALUES (1, 'Drilling'), (2, 'Milling'), (3, 'Turning');
INSERT INTO ClassGroups2 (Nr, Name, ClassGroup1Nr) VALUES
  (1, 'Twist drills', 1),
  (2, 'End mills', 2),
  (3, 'Thread mills', 2),
  (4, 'Outside turning', 3),
  (5, 'Inside turning', 3),
  (6, 'Fixtures', 2);

-- The "/ES<n>" tag of a comment is the tool type of the class's tools.
INSERT INTO Classes (Nr, Name, Comment, ClassGroup2Nr) VALUES
  (1, 'Solid carbide drill', 'Drills with internal coolant /ES1', 1),
  (2, 'End mill', 'Square end mills /ES2', 2),
  (3, 'Thread mill', 'Single-profile thread mills /ES9', 3),
  (4, 'Turning tool outside', 'External turning /ES15', 4),
  (5, 'Grooving tool', 'External grooving /ES16', 4),
  (6, 'Boring bar', 'Internal turning /ES17', 5),
  (7, 'Threading tool outside', 'External threading /ES18', 4),
  (8, 'Threading tool inside', 'Internal threading /ES19', 5),
  (9, 'Probe', 'Touch probe, no ESPRIT type', 6);

INSERT INTO Machines (Nr, Name, Rem, TRelation, DisableTools, DisableToolLists) VALUES
  (1, 'DMU 50', '5-axis machining centre, HSK-A63', -1, 0, 0),
  (2, 'Index G200', 'Turning centre, VDI 40 turret', 0, 0, 0),
  (3, 'Lathe 1998', 'Retired, kept for old programs', 0, -1, -1);

INSERT INTO Masks (Nr, Code, Name) VALUES
  (1, 'DRL', 'Drill'),
  (2, 'INS', 'Turning insert'),
  (5, 'EML', 'End mill'),
  (6, 'THM', 'Thread mill'),
  (8, 'CCH', 'Collet chuck'),
  (9, 'HSK', 'Hollow taper shank holder'),
  (15, 'THL', 'Turning holder');

INSERT INTO MatClasses (Nr, DMC, Description, Quality) VALUES
  (1, '1.0503', 'Unalloyed steel', 'annealed'),
  (2, '1.7225', 'Alloyed steel', 'hardened and tempered'),
  (3, '1.4301', 'Stainless steel', 'annealed'),
  (4, '3.3547', 'Aluminium alloy', 'wrought');

INSERT INTO Materials (Nr, MatClassNr, StNr, DIN, AFNOR, AISI) VALUES
  (1, 1, '1.0503', 'C45', 'XC45', '1045'),
  (2, 2, '1.7225', '42CrMo4', '42CD4', '4140'),
  (3, 3, '1.4301', 'X5CrNi18-10', 'Z7CN18-09', '304'),
  (4, 4, '3.3547', 'AlMg4.5Mn', 'A-G4.5MC', '5083');

INSERT INTO Tools (Nr, UserID, ClassNr, MachineNr, MaskNr, Descript, Design, Sort, C6, C7, C10, C14,
                   DMC, CLength, CRadius, CArc, CMainArc, Length, Coolent, CoolentType, NonMetric,
                   Orientation, Sense, Teeth, Z1, Z1Min, Z1Max, X1, X1Min, X1Max, "T-Number", Preferred)
VALUES
  (1001, 'T1001 /T12', 1, 1, 1, 'Drill D8.5 carbide', 'HSK63 WD 8.5x43', 'Stock', 'TiAlN', 'R', '1', NULL,
   8.5, 43, 0, 140, 0, 160.5, 1, 2, 0, 1, 3, 2, 160.5, 0, 0, 0, 0, 0, 12, -1),
  (1002, 'T1002 /T5', 2, 1, 5, 'End mill D12 Z4', 'HSK63 SF 12x26', 'Stock', 'AlCrN', 'R', '1', NULL,
   12, 26, 0.5, 0, 90, 145, 1, 2, 0, 1, 3, 4, 145, 0, 0, 0, 0, 0, 5, -1),
  (1003, 'T1003', 3, 1, 6, 'Thread mill M10x1.5', 'HSK63 GF M10', 'Special', NULL, 'R', '0', NULL,
   7.6, 22, 0, 60, 0, 128, 0, 1, 0, 1, 3, 3, 128, 0, 0, 0, 0, 0, 7, 0),
  (1004, 'T1004', 2, 1, 5, 'End mill D6 Z3', 'HSK63 SF 6x13', 'Stock', NULL, NULL, NULL, 'Shape drawn by hand /ES',
   6, 13, 0, 0, 90, 118, 0, 0, 0, 1, 3, 3, 118, 0, 0, 0, 0, 0, 14, 0),
  (2001, 'T2001', 4, 2, 15, 'Turning tool PCLNR 2020 CNMG 120408', 'PCLNR 2020K12', 'Stock', NULL, NULL, '2', NULL,
   0, 12, 0.8, 95, 95, 125, 1, 2, 0, 3, 3, 1, 125, 0, 0, 32, 0, 0, 1, -1),
  (2002, 'T2002', 5, 2, 15, 'Grooving tool 3 mm', 'MGEHR 2020-3', 'Stock', NULL, NULL, NULL, NULL,
   0, 3, 0.2, 0, 90, 125, 1, 2, 0, 3, 3, 1, 125, 0, 0, 32, 0, 0, 2, 0),
  (2003, 'T2003', 6, 2, 15, 'Boring bar S16R SCLCR 09', 'S16R-SCLCR09', 'Stock', NULL, NULL, NULL, NULL,
   20, 9, 0.4, 95, 95, 180, 1, 2, 0, 2, 3, 1, 180, 0, 0, 16, 0, 0, 3, 0),
  (2004, 'T2004', 7, 2, 15, 'Threading tool outside 16ER', 'SER 2020 K16', 'Stock', NULL, NULL, NULL, NULL,
   0, 16, 0.1, 60, 0, 125, 0, 1, 0, 3, 3, 1, 125, 0, 0, 32, 0, 0, 4, 0),
  (2005, 'T2005', 8, 2, 15, 'Threading tool inside 11IR', 'SIR 0016 M11', 'Stock', NULL, NULL, NULL, NULL,
   16, 11, 0.05, 60, 0, 150, 0, 1, 0, 2, 3, 1, 150, 0, 0, 16, 0, 0, 5, 0);

-- Drawings of five tools for the picker's tool picture: side views as 1-bit PNG images.
-- 1001: drill D8.5 in a side lock holder (406 bytes)
UPDATE Tools SET Drawing = X'89504E470D0A1A0A0000000D49484452000001E0000000600103000000FFDD33BA00000006504C5445000000FFFFFFA5D99FDD000000097048597300000EC400000EC401952B0E1B000001364944415458C3EDD83F4EC33014C7F17421EA807A800EDD380003ABB90962EBD03BB82A12D7C8157A0044801EA0231DFA571D3A365B3BA436710C2A13E5F93BC6BF21B1227D14458E93F79C589024E23AC316C0791971C47F63A3002E087EB2E1B8EC01BCB6E1D8A4154E5C52392ED40F4EE4787B7E7825C6BBF330257843F051016C3B04BF137CD4009B0EC076427041B089B819B8FE1C2982BF934AF1DEE5CDE39614AF7E652EC5B94B561FF3572DC4DAE541FB2821AEB3F4279309F1C96571F2995EC2E54DF7FA79F2389E0DEEAAC14735E8DF76DB2377A57FA565773EB87C1E7CB290799EEE7D1498E7A506F3FC6243E6F93EF0F5440B032DC9F8016C04463F775256A082069552A88823E5232A5C51C92C2FD6519B801A14D41AA1A68CB583A811652D306ABEE35647C49731DA40FC779A88BF0000ADD3B6C25F0E830000000049454E44AE426082' WHERE Nr = 1001;
-- 1002: end mill D12 in a shrink fit chuck (350 bytes)
UPDATE Tools SET Drawing = X'89504E470D0A1A0A0000000D49484452000001E0000000600103000000FFDD33BA00000006504C5445000000FFFFFFA5D99FDD000000097048597300000EC400000EC401952B0E1B000000FE4944415458C3EDD8310E823014C6F11A0727C3011CBC83832B677173F00ED5683C8F37C084C12BB8C9E62889830CC0B328899B92F74F5442BFA9CB2F90366DDFAB1110E3F1338909F5F82C91C71EBFC70780CB00E0D402BC163DCEC600EF458FDD74E9716E012EA4BD7869EA0C14F87590129C0700CB8AE02C0458FA042716E03200586282AF1DC469BD47C2AF63F7DBC5CD25D2E28B8B1A9F5CD438AAA2C5D6453B6179E9A2FE7295267813CF76C7C57434DCD683DE63309F8CFC3AFFFB3AFF743F77EEF424D70DBAE8D0154B2E77545690820695529A220E958FED2B99519B801A14D41AB1A60CB583AC11452D306ABEFD5387C79F317A406C9A2EE23B42DFF9D935A89BBF0000000049454E44AE426082' WHERE Nr = 1002;
-- 1003: thread mill M10x1.5 in a collet chuck (347 bytes)
UPDATE Tools SET Drawing = X'89504E470D0A1A0A0000000D49484452000001E0000000600103000000FFDD33BA00000006504C5445000000FFFFFFA5D99FDD000000097048597300000EC400000EC401952B0E1B000000FB4944415458C3EDD8310AC2301406E0070E9DC4591CDC3D80AB6771F70E1904BD829B7B173D42C103B8BA39BA063268312636D562C7263FF82849A090E5236948DAF7872CD028E16F333400B05509C78225118900AC1D768387E0A2C10B7F6C32004BD1E0BD3F5EDB70ACA7F552BB5379F5C645F53C3EF8EC8DB7BFAE3F6EBDE88D0DDF11ACD870C9865F08D66CD88884FB82A96E1016C8B467797E08C6D5E019B2608A0D3F115C76C372B79A4F869BD3F2786975C623AE6933AD36B44902B7277430A023993E807DC17CFF67A8ACE0AB86F82A40A870FD73BD0DC50428A040D1080A65581C8482281481B1F00DC5FE74C91209462E103BB618F11B0045F16D66E93F710000000049454E44AE426082' WHERE Nr = 1003;
-- 2001: turning tool PCLNR 2020 with its CNMG insert (324 bytes)
UPDATE Tools SET Drawing = X'89504E470D0A1A0A0000000D49484452000001E0000000600103000000FFDD33BA00000006504C5445000000FFFFFFA5D99FDD000000097048597300000EC400000EC401952B0E1B000000E44944415458C3EDD6310A02311005D080959547C829C44271AFE211041B9B65BD81A585C5967B0945C522654EA06D2A31B28806B389BD60C0F9C516CEF48F147FC87C1181118C193366CCF85FF142A4A748E15DEA1D174306E02811AC116C105C23F889605F00F823ABDF702C11AC116C107C6B0D1F10DC4596A40F607B01F0F104E0DE968E7D96D3B10D0D1DEF73008BA123633F58DDC9D81A4DCFB9569A9EB3AB4A7ACE7E26E93987F918886AD4D0A38AEB17F093A887A263735DD2717D9674EC36C0B9F153E0D0850972623B08AE5A2B3448954A9738A83E725967CC983163C6DFE60D4F0304408774889B0000000049454E44AE426082' WHERE Nr = 2001;
-- 2003: boring bar S16R with its CCMT insert (311 bytes)
UPDATE Tools SET Drawing = X'89504E470D0A1A0A0000000D49484452000001E0000000600103000000FFDD33BA00000006504C5445000000FFFFFFA5D99FDD000000097048597300000EC400000EC401952B0E1B000000D74944415458C3EDD6310AC2401005D095805B8907B0C821045B8F22F68278821502693D42AE901B44F100A6B4331834A5D1140AC28E96090871671A85FFAB6D1ECCC2EECC281244010303030303B72497604F801F4301DE1435BC560ED164FB75BC74C1CA94935D0D472E355B1D242B2EA6CC373E1B97AA1BB1F129EB8CD9387F567C5CDC6F868F2F47013EA4C4C7492CC066C1C7677BE5E34C79247861024C54FD040E8369BC9F8D06BD70FBDD219DFFFD9D81813F7603C17FB6EF29CB6F4386D8D8EAE636E438DC9BD871ADC0EE090C0C0C0C0CDC9617CCC0729EB15BA7F00000000049454E44AE426082' WHERE Nr = 2003;

-- Parts: holders and chucks on the machine side, the naming and cutting parts at the edge.
INSERT INTO Parts (ID, Nr, UNr, Descript, Design, Sort, IsoNorm, Keyword, MaskNr, NameGiving, Cutter,
                   MeasurePoint, Standard, NonMetric, ArcInfluence, CArc, CFreeArc, CMainArc, CLength,
                   CRadius, CWidth, DMC, DMConflict, DMMax, DMMin, DMNose, DMChange, Length, UseLength,
                   NeckDia, MatchSize1, MatchM1, Teeth, Sense, SpinArc, SpinDir, XInfluence, ZInfluence,
                   ZNose, ZConflict, ZMax, ZMin)
VALUES
  (1, 'HSK63-WD8-80', 'U-1', 'Side lock holder HSK-A63 D8', 'HSK-A63 WD 8x80', 'Holder', 'DIN 69893', 'HSK',
   9, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 63, 0, 0, 0, 0, 0, 80, 0, 0, 63, 65537, 0, 0, 0, 0, 0, 80, 0, 0, 0, 0),
  (2, 'SCD-085-43', 'U-2', 'Solid carbide drill 8.5 x 43', 'WD 8.5x43 5xD', 'Drill', 'DIN 6537', 'DRILL',
   1, -1, -1, 0, 0, 0, 0, 140, 0, 0, 43, 0, 0, 8.5, 0, 8.5, 8.5, 8.5, 0, 80.5, 55, 8, 8, 0, 2, 3, 0, 3, 0, 80.5, 0, 0, 0, 0),
  (3, 'HSK63-SF12-100', 'U-3', 'Shrink fit chuck HSK-A63 D12', 'HSK-A63 SF 12x100', 'Holder', 'DIN 69882-8', 'HSK',
   9, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 63, 27, 0, 0, 0, 0, 100, 0, 0, 63, 65537, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0),
  (4, 'EM-12-26-Z4', 'U-4', 'End mill 12 x 26 Z4', 'SF 12x26x83', 'Mill', 'DIN 6527', 'MILL',
   5, -1, -1, 0, 0, 0, 0, 0, 12, 90, 26, 0.5, 0, 12, 11.5, 12, 12, 12, 0, 45, 38, 11.5, 12, 0, 4, 3, 0, 3, 0, 45, 0, 0, 0, 0),
  (5, 'CC-ER32-70', 'U-5', 'Collet chuck ER32', 'HSK-A63 ER32x70', 'Holder', 'DIN 6499', 'ER',
   8, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 50, 50, 0, 0, 0, 0, 70, 0, 0, 63, 65537, 0, 0, 0, 0, 0, 70, 0, 0, 0, 0),
  (6, 'TM-M10-22', 'U-6', 'Thread mill M10x1.5', 'GF M10x1.5 L22', 'Mill', 'ISO 1502', 'THREAD',
   6, -1, -1, 0, 0, 0, 0, 60, 0, 0, 22, 0, 0, 7.6, 8, 7.6, 7.6, 7.6, 0, 58, 22, 7, 10, 0, 3, 3, 0, 3, 0, 58, 0, 0, 0, 0),
  (7, 'EM-6-13-Z3', 'U-7', 'End mill 6 x 13 Z3', 'SF 6x13x57', 'Mill', 'DIN 6527', 'MILL',
   5, -1, -1, 0, 0, 0, 0, 0, 10, 90, 13, 0, 0, 6, 5.7, 6, 6, 6, 0, 18, 16, 5.7, 6, 0, 3, 3, 0, 3, 0, 18, 0, 0, 0, 0),
  (8, 'PCLNR2020K12', 'U-8', 'Turning holder PCLNR 2020', 'PCLNR 2020K12', 'Holder', 'ISO 5608', 'HOLDER',
   15, 0, 0, 0, -1, 0, 0, 95, 0, 95, 0, 0, 0, 0, 25, 0, 0, 0, 0, 125, 0, 0, 20, 65622, 0, 3, 0, 0, 32, 125, 0, 0, 0, 0),
  (9, 'CNMG120408', 'U-9', 'Insert CNMG 120408 PM', 'CNMG 120408-PM', 'Insert', 'ISO 1832', 'INSERT',
   2, -1, -1, 0, 0, 0, 0, 80, 7, 95, 12, 0.8, 12.9, 12.7, 0, 0, 0, 0, 0, 4.76, 12, 0, 12.7, 0, 1, 3, 0, 3, 0, 0, 0.8, 0, 0, 0),
  (10, 'MGEHR2020-3', 'U-10', 'Grooving holder 3 mm', 'MGEHR 2020-3', 'Holder', NULL, 'HOLDER',
   15, 0, 0, 0, -1, 0, 0, 90, 0, 90, 0, 0, 0, 0, 25, 0, 0, 0, 0, 125, 125, 0, 20, 66452, 0, 3, 0, 0, 32, 125, 0, 0, 0, 0),
  (11, 'MGMN300-M', 'U-11', 'Grooving insert 3 mm', 'MGMN 300-M', 'Insert', NULL, 'INSERT',
   2, -1, -1, 0, 0, 0, 0, 0, 7, 90, 3, 0.2, 3, 3, 0, 0, 0, 0, 0, 20, 3, 0, 3, 0, 1, 3, 0, 3, 0, 0, 0.2, 0, 0, 0),
  (12, 'S16R-SCLCR09', 'U-12', 'Boring bar S16R SCLCR 09', 'S16R-SCLCR09', 'Holder', 'ISO 6261', 'BAR',
   15, 0, 0, 0, -1, 0, 0, 95, 0, 95, 0, 0, 0, 16, 20, 0, 20, 0, 0, 180, 0, 0, 16, 66266, 0, 2, 0, 0, 16, 180, 0, 0, 0, 0),
  (13, 'CCMT09T304', 'U-13', 'Insert CCMT 09T304', 'CCMT 09T304-PM', 'Insert', 'ISO 1832', 'INSERT',
   2, -1, -1, 0, 0, 0, 0, 80, 7, 95, 9, 0.4, 9.7, 9.525, 0, 0, 0, 0, 0, 3.97, 9, 0, 9.525, 0, 1, 2, 0, 3, 0, 0, 0.4, 0, 0, 0),
  (14, 'SER2020K16', 'U-14', 'Threading holder outside 16', 'SER 2020 K16', 'Holder', NULL, 'HOLDER',
   15, 0, 0, 0, -1, 0, 0, 0, 0, 90, 0, 0, 0, 0, 25, 0, 0, 0, 0, 125, 0, 0, 20, 65622, 0, 3, 0, 0, 32, 125, 0, 0, 0, 0),
  (15, '16ERAG60', 'U-15', 'Threading insert 16 ER AG60', '16ER AG60', 'Insert', NULL, 'INSERT',
   2, -1, -1, 0, 0, 0, 0, 60, 7, 60, 16, 0.1, 9.5, 9.525, 0, 0, 0, 0, 0, 3.5, 16, 0, 9.525, 0, 1, 3, 0, 3, 0, 0, 0.1, 0, 0, 0),
  (16, 'SIR0016M11', 'U-16', 'Threading bar inside 11', 'SIR 0016 M11', 'Holder', NULL, 'BAR',
   15, 0, 0, 0, -1, 0, 0, 0, 0, 90, 0, 0, 0, 16, 20, 0, 20, 0, 0, 150, 0, 0, 16, 66459, 0, 2, 0, 0, 16, 150, 0, 0, 0, 0),
  (17, '11IRA60', 'U-17', 'Threading insert 11 IR A60', '11IR A60', 'Insert', NULL, 'INSERT',
   2, -1, -1, 0, 0, 0, 0, 60, 7, 60, 11, 0.05, 6.35, 6.35, 0, 0, 0, 0, 0, 3, 11, 0, 6.35, 0, 1, 2, 0, 3, 0, 0, 0.05, 0, 0, 0);

-- Pos counts from the machine side; the last part carries the cutting edge.
INSERT INTO ToolParts (ToolNr, PartID, Pos, AdjArcVal, AdjDMVal, AdjXVal, AdjZVal, SumArcInfluence) VALUES
  (1001, 1, 1, 0, 0, 0, 0, 0), (1001, 2, 2, 0, 0, 0, 36, 0),
  (1002, 3, 1, 0, 0, 0, 0, 0), (1002, 4, 2, 0, 0, 0, 38, 0),
  (1003, 5, 1, 0, 0, 0, 0, 0), (1003, 6, 2, 0, 0, 0, 36, 0),
  (1004, 3, 1, 0, 0, 0, 0, 0), (1004, 7, 2, 0, 6, 0, 30, 0),
  (2001, 8, 1, 0, 0, 0, 0, 0), (2001, 9, 2, 0, 0, 0, 0, 0),
  (2002, 10, 1, 0, 0, 0, 0, 0), (2002, 11, 2, 0, 0, 0, 0, 0),
  (2003, 12, 1, 0, 0, 0, 0, 0), (2003, 13, 2, 0, 0, 0, 0, 0),
  (2004, 14, 1, 0, 0, 0, 0, 0), (2004, 15, 2, 0, 0, 0, 0, 0),
  (2005, 16, 1, 0, 0, 0, 0, 0), (2005, 17, 2, 0, 0, 0, 0, 0);

INSERT INTO CutData (Nr, ToolNr, MatClassNr, MaterialNr, Rem, Metric, DM, ae, ap, Teeth, vc, fz) VALUES
  (1, 1001, 1, 1, 'Through coolant 40 bar', 0, 8.5, 8.5, 42.5, 2, 110, 0.18),
  (2, 1001, 3, 3, NULL, 0, 8.5, 8.5, 42.5, 2, 60, 0.12),
  (3, 1002, 1, 1, 'Roughing', 0, 12, 6, 12, 4, 180, 0.06),
  (4, 1002, 2, 2, 'Finishing', 0, 12, 0.5, 24, 4, 140, 0.04),
  (5, 1002, 4, 4, NULL, 0, 12, 6, 18, 4, 600, 0.1),
  (6, 1003, 1, 1, 'Climb milling', 0, 7.6, 0.75, 15, 3, 90, 0.05),
  (7, 2001, 1, 1, NULL, 0, 0, 0, 2.5, 1, 220, 0.25),
  (8, 2001, 3, 3, NULL, 0, 0, 0, 1.5, 1, 160, 0.2),
  (9, 2002, 1, 1, NULL, 0, 0, 3, 3, 1, 120, 0.08),
  (10, 2003, 1, 1, NULL, 0, 0, 0, 1, 1, 180, 0.12),
  (11, 2004, 1, 1, 'Pitch 1.5', 0, 0, 0, 0.92, 1, 130, 1.5),
  (12, 2005, 2, 2, 'Pitch 1.0', 0, 0, 0, 0.61, 1, 100, 1.0);

INSERT INTO ToolLists (Nr, Ident, Descript, MDate, MSign, Who, MachineNr, MatClassNr, MaterialNr, NCP, FileName) VALUES
  (1, '1001', 'Housing, operation 10', '2024-03-07 14:05:00', 'QMMakeList', 'admin', 1, 1, 1, 'O1001', NULL),
  (2, '1002', 'Shaft, turning', '2024-03-11 09:30:00', 'Quillmark', 'admin', 2, 2, 2, 'O2002', NULL);

INSERT INTO ToolList (ToolListNr, ToolNr, Pos, T, D, H, Revolver, OperatingTime, Station, Orientation) VALUES
  (1, 1001, 1, 12, 12, 12, 1, 2.5, 0, NULL),
  (1, 1002, 2, 5, 5, 5, 1, 6.25, 0, NULL),
  (1, 1003, 3, 7, 7, 7, 1, 1.5, 0, NULL),
  (2, 2001, 1, 1, 1, 1, 1, 4, 1, '1v'),
  (2, 2002, 2, 2, 2, 2, 1, 1.25, 2, '1v'),
  (2, 2003, 3, 3, 3, 3, 1, 3, 3, 'RA');

-- List 1 is released (state 1); list 2 was changed to state 2 and is locked.
INSERT INTO RCToolLists (Nr, ToolListsNr, Revision, ChangeToState, ChangeDate) VALUES
  (1, 1, 1, 1, '2024-03-07 14:10:00'),
  (2, 2, 1, 1, '2024-03-11 09:35:00'),
  (3, 2, 2, 2, '2024-03-12 08:00:00');

INSERT INTO UserSettings (UserID, ActiveToolNr, ActiveToolListNr, ActiveMachineNr) VALUES ('Admin', 1001, 1, 1);

INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel, UserModelName) VALUES (4, 1002, -1, 0, '');
