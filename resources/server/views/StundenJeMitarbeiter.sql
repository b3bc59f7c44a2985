-- Planned visits and hours of each employee, for a chart. Employees are named with their first names, since a larger
-- company has several of one surname.
SELECT e.CompanyId, e.Id AS EmployeeId, e.LastName || coalesce(', ' || nullif(e.FirstName, ''), '') AS Mitarbeiter, count(i.Id) AS Einsätze,
       round(total(julianday(i.EndDateTime) - julianday(i.StartDateTime)) * 24, 1) AS Stunden
FROM KorvaneEmployee AS e
LEFT JOIN KorvaneOrderItem AS i ON i.EmployeeId = e.Id
GROUP BY e.Id
ORDER BY e.LastName, e.FirstName
